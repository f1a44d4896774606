#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// A trophy as one plain line: its picture, its title and its two numbers.
class AchievementController : public Component {
 public:
  void Prepare(Sprite icon, std::string title, int currentVal, int neededVal) const {
    trophyImage->sprite = icon;
    trophyTitle->SetText(std::move(title));
    currentValue->SetNumber(currentVal);
    neededValue->SetNumber(neededVal);
  }

  Ref<Image> trophyImage;
  Ref<Label> trophyTitle, currentValue, neededValue;
};
