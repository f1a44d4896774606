/*
 * Opening is what makes the player leave: Open learns from GameManager whether a heart is at
 * stake, tells it to leave, and keeps the answer in heartTaken_. ShowHeart reads that flag at each
 * later show or hide, so the popup can hide its heart and bring the same one back. The support
 * store's event reaches it through SetHeartObject while the component is enabled.
 */
#include "game/level/popups/LeaveLevelPopupPanel.h"

#include "engine/animation/Animator.h"
#include "game/foundation/events/EventNames.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/foundation/loading/SceneTransitionManager.h"
#include "game/level/flow/GameManager.h"
#include "game/meta/helpers/SupportSelectManager.h"
#include "game/meta/map/HeartGate.h"

void LeaveLevelPopupPanel::OnEnable() {
  VaskEventManager::StartListening(events::kSupportStoreOpened, this, &LeaveLevelPopupPanel::SetHeartObject);
}

void LeaveLevelPopupPanel::OnDisable() {
  VaskEventManager::StopListening(events::kSupportStoreOpened, this, &LeaveLevelPopupPanel::SetHeartObject);
}

void LeaveLevelPopupPanel::Open() {
  // Asked first, for leaving takes the heart.
  const bool costsHeart = GameManager::Instance->DoesLeavingCostHeart();
  // When LeaveLevel returns false the popup stays shut and heartTaken_ keeps its earlier value.
  if (!GameManager::Instance->LeaveLevel()) return;
  heartTaken_ = costsHeart;
  SupportSelectManager::Instance->PrepareSupports();
  ShowTitle();
  ShowHeart(true);
  LevelTitledPopup::Open();
}

void LeaveLevelPopupPanel::Close() {
  ShowHeart(false);
  LevelTitledPopup::Close();
}

void LeaveLevelPopupPanel::SetHeartObject(bool active) {
  brokenHeartAnimator->Play(brokenHeartAnimator->CurrentState(), 1);
  brokenHeartAnimator->SetEnabled(false);
  ShowHeart(active);
}

void LeaveLevelPopupPanel::ShowHeart(bool shown) const {
  brokenHeart->SetActive(shown && heartTaken_);
  // The two conditions exclude each other, so one heart at most is up.
  keptHeart->SetActive(shown && !heartTaken_);
}

void LeaveLevelPopupPanel::OnClick_PlayAgain() { HeartGate::StartLevel(); }

void LeaveLevelPopupPanel::OnClick_Close() {
  Close();
  SceneTransitionManager::Instance->Transition(TransitionStates::GameToMain);
}
