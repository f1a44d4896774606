#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/data/BoardTypes.h"

class Image;
class Label;
class Popping;

inline namespace MyGrid {

// One food of an order with its count, which gives way to a tick while the skewer covers it.
class FoodRowDisplay : public Component {
 public:
  Ref<Label> foodCountText;
  Ref<Image> foodImage, infinityIcon, correctImage, correctBlueImage, shadowImage;
  Ref<Popping> popInfinity, popFoodIcon;
  FoodType foodType = FoodType::Meat;
  float maxFontSize = 46, minFontSize = 28;

  void Populate(int foodCount, Sprite foodSprite, FoodType dataFoodType);
  void DisableCorrectImage();
  // The other tick says that jokers made up the count.
  void SetCorrectImage(bool isNormal);
  void DisableAllImages();
  void PopFoodIcon();
};

}  // namespace MyGrid
