#pragma once

#include <string>

#include "game/foundation/panels/PanelPopupController.h"

class Label;

// The last chance when the orders have run out with a goal still open: more orders, for coins or for an ad. Declining
// loses the level.
class ExtraOrderPopup : public PanelPopupController {
 public:
  // Both take a {count}.
  std::string adTextStringData, infoTextStringData;
  Ref<Label> extraOrderCountText, priceText, adText, infoText;

  ::PanelPopupType PanelPopupType() const override { return PanelPopupType::ExtraOrder; }
  void Open() override;
  void Close() override;

  void OnClick_Buy();
  void OnClick_BuyWithAd();
  void OnClick_Close();

 private:
  void SetAdText(int count);
  void SetInfoText(int count);
  void AdRewarded();
  void AdFailed();
  void Grant(int orders);
};
