/*
 * Finds a food's string key by its enum index, then has the localization look up the text.
 */
#include "game/board/food/GetFoodLocalizeName.h"

#include "engine/core/EnumNames.h"
#include "engine/localization/Localization.h"

const std::string& GetFoodLocalizeName::GetFoodNameKey(FoodType foodtype) const {
  const FoodsLocalizeStringData& keys = foodsLocalizeStringData;
  // The order must follow the values of FoodType. An index of 5 or more throws.
  const std::array byFood{&keys.meat, &keys.onion, &keys.tomato, &keys.pepper, &keys.joker};
  if (Index(foodtype) >= byFood.size()) ThrowOutOfRange("foodtype", foodtype);
  return *byFood[Index(foodtype)];
}

std::string GetFoodLocalizeName::GetFoodName(FoodType foodtype) const {
  return Localization::Text(GetFoodNameKey(foodtype));
}
