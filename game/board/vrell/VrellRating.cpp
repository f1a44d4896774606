// How well the skewer fits an order. The order of its foods never matters.

#include "game/board/vrell/VrellManager.h"
#include "game/level/cards/FoodRowDisplay.h"
#include "game/level/cards/OrderController.h"
#include "game/level/data/OrderData.h"

int VrellManager::CountOf(FoodType foodType) const {
  const auto entry = std::ranges::find(listFoodIngredientInVrell_, foodType, &FoodIngredientsData::foodType);
  return entry == listFoodIngredientInVrell_.end() ? 0 : entry->foodCount;
}

// Jokers go to the earliest entries that are short.
VrellManager::Similarity VrellManager::GetSimilarityValue(const OrderData& order) const {
  Similarity similarity{.jokersLeft = GetJokerCount()};
  for (const FoodIngredientsData& wanted : order.listFoodIngredientData) {
    const int real = std::min(CountOf(wanted.foodType), wanted.foodCount);
    const int jokers = std::min(wanted.foodCount - real, similarity.jokersLeft);
    similarity.matched += real + jokers;
    similarity.jokersLeft -= jokers;
  }
  return similarity;
}

// The foods that are missing or the foods that are too many, whichever is more. A spare joker is never a mistake.
int VrellManager::GetMistake(const OrderData& order) const {
  const auto [matched, jokersLeft] = GetSimilarityValue(order);
  return std::max(order.GetTotalFoodCount(), GetTotalFoodCount() - jokersLeft) - matched;
}

float VrellManager::GetOrderValidationRate(const OrderData& order) const {
  const auto matched = static_cast<float>(GetSimilarityValue(order).matched);
  return (matched - mistakeRatio * static_cast<float>(GetMistake(order))) /
         static_cast<float>(order.GetTotalFoodCount());
}

// Stricter than the rating: a row with too many gets no tick, and one that jokers cannot finish spends none.
void VrellManager::CheckFoodRows(const Ref<OrderController>& card) const {
  const auto& rows = card->listFoodRowDisplay;
  for (const auto& row : rows) row->DisableCorrectImage();
  const OrderData& order = card->orderData;
  if (order.IsCombo()) return;

  int jokers = GetJokerCount();
  for (const FoodIngredientsData& wanted : order.listFoodIngredientData) {
    const int missing = wanted.foodCount - CountOf(wanted.foodType);
    if (missing < 0 || missing > jokers) continue;
    jokers -= missing;
    const auto row = std::ranges::find(rows, wanted.foodType, &FoodRowDisplay::foodType);
    if (row != rows.end()) (*row)->SetCorrectImage(missing == 0);
  }
}
