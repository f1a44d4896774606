#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/data/BoardTypes.h"

// The string keys of the foods that have a name.
struct FoodsLocalizeStringData {
  std::string meat, onion, tomato, pepper, joker;
};

// Names a food in the player's language. A food without a name is out of range.
class GetFoodLocalizeName : public Component {
 public:
  static inline Ref<GetFoodLocalizeName> Instance;

  FoodsLocalizeStringData foodsLocalizeStringData;

  void OnCreate() override { Instance = this; }

  const std::string& GetFoodNameKey(FoodType foodtype) const;
  std::string GetFoodName(FoodType foodtype) const;
};
