#pragma once

#include <vector>

#include "game/data/FoodIngredientsData.h"
#include "game/data/LevelTypes.h"

inline namespace Order {

// What one customer wants, and how long they will wait for it.
struct OrderData {
  // A card has no room for more.
  static constexpr int kMostFoods = 4;

  // Patience, in serves of other orders.
  int health = 0;
  std::vector<FoodIngredientsData> listFoodIngredientData;
  PinType pinType = PinType::normal;

  bool IsCombo() const { return pinType == PinType::combo; }
  int GetTotalFoodCount() const;
  int GetTotalFoodTypeCount() const;

  bool operator==(const OrderData&) const = default;
};

}  // namespace Order
