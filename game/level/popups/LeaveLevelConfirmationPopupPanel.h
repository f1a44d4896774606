#pragma once

#include "game/foundation/panels/PanelPopupController.h"

// Asks before a running level is given up. A tutorial's lit cells are put out while it is open.
class LeaveLevelConfirmationPopupPanel : public PanelPopupController {
 public:
  // Says that leaving costs a heart, on the levels where it does.
  Node heartWarning;

  ::PanelPopupType PanelPopupType() const override { return PanelPopupType::LevelLeaveConfirmation; }
  void Open() override;
  void Close() override;
  void OnFrame() override;
  void OnClick_Leave();

 private:
  void ShowWhatLeavingCosts() const;
};
