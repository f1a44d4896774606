/*
 * Lets the player step the Mouth's target column left and right. The chosen column lives in
 * PowerUpManager, so this panel only asks for changes and sets its own arrows and answer buttons
 * to match.
 */
#include "game/board/powerups/PowerUpUsePanel.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/board/grid/GridManager.h"
#include "game/board/powerups/PowerUpManager.h"

namespace {

Image& PictureOf(const Ref<Button>& arrow) { return *arrow->Object()->GetInChildren<Image>(); }

// A refused arrow turns transparent and deaf but stays active, which leaves its picture's enabled
// flag to SetArrows alone.
void Offer(const Ref<Button>& arrow, bool isOffered) {
  arrow->SetInteractable(isOffered);
  PictureOf(arrow).color.a = isOffered ? 1 : 0;
}

}  // namespace

void PowerUpUsePanel::Open() {
  PanelPopupController::Open();
  mouthUseObject->SetActive(true);
  SetArrows(true);
  SetConfirmationButtonInteractable(true);
  PowerUpManager::Instance->ChangeColumn(0);
}

void PowerUpUsePanel::Close() {
  PanelPopupController::Close();
  mouthUseObject->SetActive(false);
  mouthAnimator->SetEnabled(false);
}

void PowerUpUsePanel::OnClick_ChangeColumn(bool negative) {
  const int column = PowerUpManager::Instance->currentSelectedColumn + (negative ? -1 : 1);
  // With five columns, 0 to 4 pass. A step left from 0 gives -1 and is dropped, as is a step right
  // from 4.
  if (column >= 0 && column < GridManager::Instance->ColumnCount()) PowerUpManager::Instance->ChangeColumn(column);
}

void PowerUpUsePanel::CheckButtons(int currentSelectedColumn) {
  Offer(leftArrowButton, currentSelectedColumn > 0);
  Offer(rightArrowButton, currentSelectedColumn + 1 < GridManager::Instance->ColumnCount());
}

void PowerUpUsePanel::SetArrows(bool active) {
  for (const auto& arrow : {leftArrowButton, rightArrowButton}) PictureOf(arrow).SetEnabled(active);
}

void PowerUpUsePanel::SetConfirmationButtonInteractable(bool active) {
  for (const auto& button : {confirmButton, cancelButton}) button->SetInteractable(active);
}
