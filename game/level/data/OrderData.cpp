/*
 * Sums up an order by pieces and by distinct foods: 3 meat and 1 onion give 4 and 2.
 */
#include "game/level/data/OrderData.h"

#include <set>

int OrderData::GetTotalFoodCount() const {
  int total = 0;
  for (const auto& entry : listFoodIngredientData) total += entry.foodCount;
  return total;
}

int OrderData::GetTotalFoodTypeCount() const {
  std::set<FoodType> foods;
  for (const auto& entry : listFoodIngredientData) foods.insert(entry.foodType);
  return static_cast<int>(foods.size());
}
