#pragma once

#include "engine/animation/Animator.h"
#include "game/foundation/util/Extension.h"

// A flying coin, which turns at a speed of its own, forwards or backwards.
class CoinSendEffectController : public Component {
 public:
  static constexpr char kSpeedParameter[] = "mySpeed";

  void OnEnable() override {
    animator->SetFloat(kSpeedParameter, Extension::MinusChance(Random::Cosmetic().Range(0.1f, 0.5f), 0.5f));
  }

  Ref<Animator> animator;
};
