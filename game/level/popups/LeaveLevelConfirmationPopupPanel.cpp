/*
 * Asks for confirmation before the level is left and warns when that costs a heart. The tutorial's
 * objects are hidden while the question stands and return on closing.
 */
#include "game/level/popups/LeaveLevelConfirmationPopupPanel.h"

#include "engine/scene/SceneObject.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/level/flow/GameManager.h"
#include "game/level/tutorial/TutorialManager.h"

namespace {

void ShowTutorialFocus(bool shown) {
  if (TutorialManager::Instance->isTutorialActive) TutorialManager::Instance->SetRenderObjects(shown);
}

}  // namespace

void LeaveLevelConfirmationPopupPanel::Open() {
  ShowTutorialFocus(false);
  // Set before the popup opens, so the warning is already right when it appears.
  ShowWhatLeavingCosts();
  PanelPopupController::Open();
}

// A heart can come back while the question stands, and then leaving takes it.
void LeaveLevelConfirmationPopupPanel::OnFrame() {
  if (IsOpen()) ShowWhatLeavingCosts();
}

void LeaveLevelConfirmationPopupPanel::ShowWhatLeavingCosts() const {
  heartWarning->SetActive(GameManager::Instance->DoesLeavingCostHeart());
}

void LeaveLevelConfirmationPopupPanel::Close() {
  ShowTutorialFocus(true);
  PanelPopupController::Close();
}

void LeaveLevelConfirmationPopupPanel::OnClick_Leave() {
  // Closing first brings the tutorial's objects back before the next popup opens.
  Close();
  PanelManager::Instance->OpenPopup(PanelPopupType::LevelLeave);
}
