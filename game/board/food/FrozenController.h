#pragma once

#include "engine/scene/Component.h"

class Animator;
class SpriteRenderer;

// The ice over a cell.
class FrozenController : public Component {
 public:
  Ref<SpriteRenderer> meshRenderer;
  Ref<Animator> animator;
};
