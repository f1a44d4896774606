#pragma once

#include <string>

#include "game/data/GoodsTypes.h"
#include "game/foundation/panels/PanelPopupController.h"

class Label;
class TipBoxBoosterDisplay;
struct LocalizedArguments;

// The last stop of a won level. It turns the score into coins, multiplied for whoever watches an ad, and leads back to
// the main menu.
class TipBoxPanel : public PanelPopupController {
 public:
  ::PanelPopupType PanelPopupType() const override { return PanelPopupType::TipBox; }
  void Open() override;

  void OnEnable() override;
  void OnDisable() override;

  void OnClick_Collect() { Collect(1, ItemType::TipBox); }
  void OnClick_CollectWithAd();
  void OnClick_UpgradeTipBox();
  void AdRewarded();
  void AdFailed();

  // Takes the score as its count, and the percentage.
  std::string descriptionString;
  Ref<Label> descriptionText, collectAmountText, collectWithAdAmountText, adMultiplierText;
  Ref<TipBoxBoosterDisplay> boosterDisplay;

 private:
  void ShowTip();
  void SetText(const LocalizedArguments& arguments);
  void Collect(int multiplier, ItemType source);
};
