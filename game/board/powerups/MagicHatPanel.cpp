/*
 * Slides the tray in and out, and closes the popup itself only once the slide out is over.
 */
#include "game/board/powerups/MagicHatPanel.h"

#include "engine/animation/Animator.h"
#include "game/level/tutorial/TutorialManager.h"

namespace {

constexpr const char* kCanClose = "canClose";
constexpr float kSlideTime = 0.5f;

}  // namespace

void MagicHatPanel::Open() {
  // A Close that is still waiting would otherwise shut the tray just reopened.
  wait_.Stop();
  PanelPopupController::Open();
  TutorialManager::Instance->SetTutorial(TutorialType::MagicHat);
  closeButton->SetActive(true);
  wait_ = StartRoutine(WaitAnimation(false));
}

void MagicHatPanel::Close() {
  wait_.Stop();
  wait_ = StartRoutine(WaitAnimation(true));
}

Routine MagicHatPanel::WaitAnimation(bool isClosing) {
  myAnimator->SetEnabled(true);
  myAnimator->SetBool(kCanClose, isClosing);
  co_await Seconds(kSlideTime);
  myAnimator->SetBool(kCanClose, false);
  myAnimator->SetEnabled(false);
  // Opening ends here; only closing goes on to hide the button and the popup.
  if (!isClosing) co_return;
  closeButton->SetActive(false);
  PanelPopupController::Close();
}
