#pragma once

#include "engine/animation/Animator.h"

// For an animator that sleeps until it is first needed: waking it runs its default state, and from then on it plays
// the state it is given.
inline void PlayOrEnable(Animator& animator, std::string_view state) {
  if (animator.IsEnabled()) {
    animator.Play(state);
  } else {
    animator.SetEnabled(true);
  }
}
