/*
 * Opens and closes the store with animations, and turns the tutorial's render objects off while it
 * is open.
 */
#include "game/meta/store/InGameStorePanel.h"

#include "engine/animation/Animator.h"
#include "engine/ui/ScrollView.h"
#include "game/foundation/util/Extension.h"
#include "game/level/tutorial/TutorialManager.h"

namespace {

void SetTutorialFocus(bool active) {
  if (TutorialManager::Instance) TutorialManager::Instance->SetRenderObjects(active);
}

}  // namespace

void InGameStorePanel::Open() {
  // A close still waiting for its animation would otherwise shut the store just reopened.
  closing_.Stop();
  PanelPopupController::Open();
  SetTutorialFocus(false);
  scrollRect->SetEnabled(true);
  scrollRect->SetNormalizedPosition({0, 1});
  animator->Play("Base Layer.Opening");
}

void InGameStorePanel::CloseWithAnim() {
  // A second call must not restart the animation and its delay.
  if (closing_.IsRunning()) return;
  animator->Play("Base Layer.Closing");
  closing_ = After(Extension::GetAnimationClipLength(animator, "Closing"), [this] {
    Close();
    SetTutorialFocus(true);
  });
}
