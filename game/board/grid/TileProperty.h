#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "game/board/grid/Direction.h"
#include "game/data/BoardTypes.h"

// The record of one cell in a level. The record of cell (x, y) stands at y * sizeX + x of the level's list, and row 0
// is the bottom one. An Empty record, and the food of a random one, are drawn from the spawn table when the grid is
// built. An ingredient box is four records.
struct TileProperty {
  TileType tileType = TileType::None;
  ObstacleType obstacleType = ObstacleType::IngredientBox;
  // Also the food in an ingredient box.
  FoodType foodType = FoodType::Meat;
  Vec2 coordinate{0};
  bool isFoodRandom = false;
  bool isHologram = false;
  bool isFrozen = false;

  bool IsIngredientBox() const { return tileType == TileType::Obstacle && obstacleType == ObstacleType::IngredientBox; }

  // For tools that check a level: this record's neighbours among the level's `records`, found by coordinate.
  using Records = std::span<const TileProperty>;
  const TileProperty* GetNeighbour(Direction direction, Records records) const;
  std::vector<const TileProperty*> GetAllNeighbour(Records records) const;
  std::vector<const TileProperty*> GetAllPrimaryNeighbour(Records records) const;
};
