/*
 * Gathers the chef's views under the scene root at start, picks the active one, and from then on
 * runs each animation request as a routine on it. The routine handle doubles as the lock that
 * turns away overlapping requests. The list must be filled before a view is picked, and a view
 * picked before anything plays.
 */
#include "game/level/chef/DumoManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/level/chef/DumoController.h"

namespace {

// When his hands first meet.
constexpr float kClapDelay = 0.5f;

}  // namespace

void DumoManager::OnStart() {
  GetDumoControllersToList();
  UpdateActiveDumo();
}

void DumoManager::GetDumoControllersToList() {
  dumoControllerList = Scenes::Root()->GetAllInChildren<DumoController>();
}

void DumoManager::UpdateActiveDumo() {
  for (const auto& view : dumoControllerList) {
    // With no view marked active, the earlier choice stays as it is.
    if (view->isActive) activeDumoController = view;
  }
}

void DumoManager::PlayAnimation(DumoAnimationState animationState, bool turnBackIdle, int repeatTime) {
  if (sequence_.IsRunning()) return;
  dumoAnimationState = animationState;
  lastAnimation = EnumName(animationState);
  sequence_ = StartRoutine(Perform(animationState, turnBackIdle, repeatTime));
}

Routine DumoManager::Perform(DumoAnimationState state, bool turnBackIdle, int repeatTime) {
  const float length = activeDumoController->animator->ClipLength(EnumName(state));
  // Scheduled once for the request, not for each repeat.
  if (state == DumoAnimationState::Clapping) After(kClapDelay, [] { AudioManager::Instance->Play(SfxType::Clap); });
  for (int i = 0; i < repeatTime; ++i) {
    PlayOnActiveView(state);
    co_await Seconds(length);
  }
  if (turnBackIdle) PlayOnActiveView(DumoAnimationState::Idle);
}

void DumoManager::PlayOnActiveView(DumoAnimationState state) {
  activeDumoController->animator->Play("Base Layer." + EnumName(state));
}
