#pragma once

#include "engine/scene/Component.h"
#include "game/board/tile/Tile.h"

class Animator;
class SpriteRenderer;

// The hologram that a cell shows in place of its food.
class HologramController : public Component {
 public:
  Tile myTile;
  Ref<Animator> animator;
  Ref<SpriteRenderer> meshRenderer;
};
