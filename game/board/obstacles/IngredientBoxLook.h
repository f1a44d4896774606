#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/board/tile/Tile.h"

class SpriteRenderer;

// What tells one ingredient box from another: the food on its label, and that food's colour.
class IngredientBoxLook : public Component {
 public:
  // From the middle of the box's cells to its object.
  static constexpr Vec3 kOffset{-0.1254998f, -0.0144998f, -3};

  Ref<SpriteRenderer> label;
  std::vector<Ref<SpriteRenderer>> tinted;

  // Stands the box on its cells, the first of which is its parent's, and shows their food.
  void Fit(const Tiles& covered);
};
