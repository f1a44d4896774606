/*
 * Plays an animator's states after a delay or from a given point in the clip.
 */
#include "game/foundation/tween/AnimationFunctions.h"

#include "engine/animation/Animator.h"
#include "game/foundation/tween/Tween.h"

void AnimationFunctions::Play(Ref<Animator> animator, std::string state, float delay) {
  StartRoutine(_Play(std::move(animator), std::move(state), delay));
}

Routine AnimationFunctions::_Play(Ref<Animator> animator, std::string state, float delay) {
  // The lambda holds its own copies, since the parameters are gone by the time it runs.
  return Later(delay, [=] { animator->Play(state); });
}

void AnimationFunctions::ResumeAnimation(const Ref<Animator>& myAnimator, std::string_view param, float speed) {
  // Replays the current state from its own position: 0.3 stays 0.3, while 1.4, past the end,
  // becomes 1.
  JumpToTime(myAnimator, Clamp01(myAnimator->NormalizedTime()));
  myAnimator->SetFloat(param, speed);
}

void AnimationFunctions::JumpToTime(const Ref<Animator>& animator, float toTime) {
  animator->Play(GetNameToCurrentAnimation(animator), toTime);
}

// Every state bears its clip's name.
std::string AnimationFunctions::GetNameToCurrentAnimation(const Ref<Animator>& animator) {
  return animator->CurrentState();
}
