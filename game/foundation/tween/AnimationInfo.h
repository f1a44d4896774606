#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Math.h"

// The authored settings of one tween.
struct AnimationInfo {
  enum class VariableType { Vector, Float, Color };

  float delay = 0, time = 0;
  Curve curve = Curve::Linear();
  // Which of the three end values is meant.
  VariableType targetVariableType = VariableType::Float;
  Vec3 targetVector{0};
  float targetFloat = 0;
  Color targetColor;
};
