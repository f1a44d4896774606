/*
 * Fills one food row and switches it between its count and one of two ticks. The count label and
 * the ticks exclude each other through their enabled flags.
 */
#include "game/level/cards/FoodRowDisplay.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/effects/Popping.h"

void FoodRowDisplay::Populate(int foodCount, Sprite foodSprite, FoodType dataFoodType) {
  DisableCorrectImage();
  foodCountText->SetNumber(foodCount);
  // Measured after the number is set: "12" gets the large font, "120" the small one.
  foodCountText->style.size = foodCountText->Text().size() < 3 ? maxFontSize : minFontSize;
  foodImage->sprite = foodSprite;
  foodType = dataFoodType;
  // A single food shows no number. Deactivating the object keeps it hidden even when
  // DisableCorrectImage enables the label again.
  if (foodCount == 1) foodCountText->Object()->SetActive(false);
}

void FoodRowDisplay::DisableCorrectImage() {
  foodCountText->SetEnabled(true);
  correctImage->SetEnabled(false);
  correctBlueImage->SetEnabled(false);
}

void FoodRowDisplay::SetCorrectImage(bool isNormal) {
  foodCountText->SetEnabled(false);
  correctImage->SetEnabled(isNormal);
  correctBlueImage->SetEnabled(!isNormal);
}

void FoodRowDisplay::DisableAllImages() {
  foodImage->color.a = 0;
  foodCountText->SetEnabled(false);
  for (const auto& image : {infinityIcon, shadowImage, correctImage, correctBlueImage}) image->SetEnabled(false);
}

void FoodRowDisplay::PopFoodIcon() { popFoodIcon->Pop(); }
