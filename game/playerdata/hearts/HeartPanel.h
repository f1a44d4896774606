#pragma once

#include "game/foundation/panels/PanelPopupController.h"

class Label;

// The heart popup: the count, the time to the next heart, and a refill for coins or a heart for an ad.
class HeartPanel : public PanelPopupController {
 public:
  ::PanelPopupType PanelPopupType() const override { return PanelPopupType::Heart; }

  void OnEnable() override;
  void OnDisable() override;
  void Open() override;

  void UpdateCounter();
  void OnClick_Buy();
  void OnClick_BuyWithAd();

  Ref<Label> counterText, heartAmount, priceText;

 private:
  void AdRewarded();
  void AdFailed();
};
