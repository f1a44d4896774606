#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/data/BoardTypes.h"

class Animator;
class Drawable;

// The drops that squirt from a food as the skewer goes through it.
class FoodJuiceController : public Component {
 public:
  struct FoodJuiceColors {
    FoodType foodType;
    Color color;
  };

  std::vector<Ref<Drawable>> foodJuiceRenderers;
  Ref<Animator> animator;
  std::vector<FoodJuiceColors> foodJuiceColorsList;

  void SetJuiceColors(FoodType foodType);
  // White for a food without an entry.
  Color GetFoodJuiceColor(FoodType foodType) const;
  void JuiceIt();
};
