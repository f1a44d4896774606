#pragma once

#include "game/data/BoardTypes.h"

// One entry of a skewer or an order. Only an authored order uses the flags, and a count of 0 for a random count.
struct FoodIngredientsData {
  FoodType foodType = FoodType::Meat;
  int foodCount = 0;
  // A placeholder that is dropped before the order is shown.
  bool isFoodEmpty = false;
  bool isFoodRandom = false;

  bool operator==(const FoodIngredientsData&) const = default;
};
