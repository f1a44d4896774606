/*
 * Ties the life of a prize's own asset to the won popup: shown once the popup has opened, released
 * once it has closed, while LuckySpinWonDisplay keeps the instance.
 */
#pragma once

#include "game/foundation/panels/PanelPopupController.h"
#include "game/meta/wheel/LuckySpinWonDisplay.h"

// The popup that presents the wheel's prize.
class LuckySpinWonPanel : public PanelPopupController {
 public:
  ::PanelPopupType PanelPopupType() const override { return PanelPopupType::LuckySpinWon; }
  void Open() override {
    PanelPopupController::Open();
    luckySpinWonDisplay->ShowConsumedObject();
  }
  void Close() override {
    PanelPopupController::Close();
    luckySpinWonDisplay->ReleaseConsumedObject();
  }

  Ref<LuckySpinWonDisplay> luckySpinWonDisplay;
};
