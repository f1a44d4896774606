#pragma once

#include "game/data/BoardTypes.h"

// One weighted entry of a level's spawn table: a food or an obstacle, perhaps frozen or a hologram.
struct FoodChanceDataInfo {
  FoodType foodType = FoodType::Meat;
  TileType tileType = TileType::Food;
  ObstacleType obstacleType = ObstacleType::IngredientBox;
  bool isHologram = false;
  bool isFrozen = false;
  // The weight.
  float value = 1;

  bool IsPlainFood() const { return tileType == TileType::Food && !isFrozen && !isHologram; }
};
