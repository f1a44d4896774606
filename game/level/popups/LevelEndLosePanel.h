#pragma once

#include "game/level/popups/LevelTitledPopup.h"

// The lose popup: which goals were met, the heart that it cost, and another try or the way back to the map.
class LevelEndLosePanel : public LevelTitledPopup {
 public:
  Node panelDumoObject, brokenHeartObject;

  ::PanelPopupType PanelPopupType() const override { return PanelPopupType::LevelEndLose; }
  void Open() override;
  void OnClick_TryAgain();
  void OnClick_Close();
};
