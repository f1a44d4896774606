#pragma once

#include "engine/scene/Component.h"

class SpriteMask;

// A cut-out of the focus overlay, which lets one cell show through.
class FocusController : public Component {
 public:
  Vec2 coordinate{0};
  Ref<SpriteMask> mySpriteMask;

  void SetMask(bool active);
};
