/*
 * Tints the drops by looking the food up in a colour list, and plays their squirt on request.
 */
#include "game/board/food/FoodJuiceController.h"

#include "engine/animation/Animator.h"
#include "engine/render/Drawable.h"

void FoodJuiceController::SetJuiceColors(FoodType foodType) {
  for (const auto& drop : foodJuiceRenderers) drop->color = GetFoodJuiceColor(foodType);
}

Color FoodJuiceController::GetFoodJuiceColor(FoodType foodType) const {
  // The first entry for a food wins; later duplicates are ignored.
  const auto entry = std::ranges::find(foodJuiceColorsList, foodType, &FoodJuiceColors::foodType);
  return entry == foodJuiceColorsList.end() ? kWhite : entry->color;
}

void FoodJuiceController::JuiceIt() { animator->Play("Base Layer.Juice_Drop_Effect"); }
