/*
 * Wraps the opening and closing of the popup so that tutorial highlights go before it opens and
 * return after it has closed. Without an active tutorial they are left alone.
 */
#include "game/playerdata/settings/SettingsPanelPopup.h"

#include "game/foundation/panels/PanelManager.h"
#include "game/level/tutorial/TutorialManager.h"

namespace {

void ShowTutorialHighlights(bool shown) {
  const auto& tutorial = TutorialManager::Instance;
  if (tutorial && tutorial->isTutorialActive) tutorial->SetRenderObjects(shown);
}

}  // namespace

void SettingsPanelPopup::Open() {
  ShowTutorialHighlights(false);
  PanelPopupController::Open();
}

void SettingsPanelPopup::Close() {
  PanelPopupController::Close();
  ShowTutorialHighlights(true);
}

void SettingsPanelPopup::OnClick_Quit() {
  // Closing comes first, so the highlights are restored before the confirmation opens.
  Close();
  PanelManager::Instance->OpenPopup(PanelPopupType::LevelLeaveConfirmation);
}
