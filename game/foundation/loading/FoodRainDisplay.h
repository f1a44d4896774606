#pragma once

#include <vector>

#include "engine/render/Drawable.h"

class ColorFunctions;

// The sprites that fall behind the loading screen.
class FoodRainDisplay : public Component {
 public:
  static constexpr float ValentinesAlpha = 132;  // of 255

  std::vector<Ref<Drawable>> foodRainSprites;
  Ref<ColorFunctions> colorFunctions;
  bool isValentinesRain = false;

  // The opacity of the rain once it has faded in.
  float FullAlpha() const { return isValentinesRain ? ValentinesAlpha / 255 : 1; }
  // Shows the sprites at once.
  void Show(float alpha);
  void Fade(bool fadeIn, float fadeTime);
  void SetFoodSpriteActive(bool active);
};
