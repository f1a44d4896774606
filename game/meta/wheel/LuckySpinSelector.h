#pragma once

#include "engine/animation/Animator.h"

// The wheel's pointer, which each passing pin flicks aside.
class LuckySpinSelector : public Component {
 public:
  void OnPinTouch() const { selectorAnimator->Play(kFlick); }
  void Rest() const {
    selectorAnimator->Play(kFlick, 1);
    selectorAnimator->SetEnabled(false);
  }

  // Enabled only while the wheel turns.
  Ref<Animator> selectorAnimator;

 private:
  static constexpr char kFlick[] = "Base Layer.SelectorRotation";
};
