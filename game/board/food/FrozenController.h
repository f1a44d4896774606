#pragma once

#include "engine/scene/Component.h"

class Animator;
class Drawable;

// The ice over a cell.
class FrozenController : public Component {
 public:
  Ref<Drawable> meshRenderer;
  Ref<Animator> animator;
};
