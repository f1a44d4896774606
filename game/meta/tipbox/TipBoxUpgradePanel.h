#pragma once

#include <string>
#include <vector>

#include "game/foundation/panels/PanelPopupController.h"

class Label;
class TipBoxUpgradeController;

// Opens over the tip box popup, and shows what each bigger box would make of the player's present percentage.
class TipBoxUpgradePanel : public PanelPopupController {
 public:
  ::PanelPopupType PanelPopupType() const override { return PanelPopupType::TipBoxUpgrade; }
  void Open() override;

  void OnEnable() override;
  void OnDisable() override;

  std::vector<Ref<TipBoxUpgradeController>> tipBoxUpgradeControllerList;
  Ref<Label> currentEfficiencyText;
  std::string currentEfficiencyStringData;

 private:
  void ShowPercentages();
  void SetCurrentEfficiency(int percentage);
};
