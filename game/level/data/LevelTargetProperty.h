#pragma once

#include "game/data/BoardTypes.h"
#include "game/data/LevelTypes.h"

// One goal slot of a level. As it is made, it is a slot without a goal.
struct LevelTargetProperty {
  LevelTargetType levelTargetType = LevelTargetType::Empty;
  TileType tileType = TileType::None;
  FoodType foodType = FoodType::Meat;
  ObstacleType obstacleType = ObstacleType::IngredientBox;
  bool isFrozen = false;
  bool isHologram = false;
  // The icon shows no food.
  bool isFoodEmpty = false;
  int amount = 0;

  bool IsActiveGoal() const { return levelTargetType != LevelTargetType::Empty || isFrozen; }
  // Whether a food that was collected in this state counts for the goal.
  bool TakesFood(FoodType food, bool frozen, bool hologram) const;
};
