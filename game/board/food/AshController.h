#pragma once

#include "engine/scene/Component.h"

class Animator;
class SpriteRenderer;

// What is left of a burnt food.
class AshController : public Component {
 public:
  Ref<Animator> animator;
  Ref<SpriteRenderer> spriteRenderer;
};
