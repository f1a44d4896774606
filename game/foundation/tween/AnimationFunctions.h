#pragma once

#include <string>

#include "engine/scene/Component.h"

class Animator;

// Starts, resumes and jumps the states of an animator.
class AnimationFunctions : public Component {
 public:
  // Acts in a later frame even without a delay.
  void Play(Ref<Animator> animator, std::string state, float delay);
  Routine _Play(Ref<Animator> animator, std::string state, float delay);

  // Goes on from where the clip stands, or from the end it has run past, with `param` set to the new speed.
  static void ResumeAnimation(const Ref<Animator>& myAnimator, std::string_view param, float speed);
  // `toTime` is a share of the current clip.
  static void JumpToTime(const Ref<Animator>& animator, float toTime);

 private:
  static std::string GetNameToCurrentAnimation(const Ref<Animator>& animator);
};
