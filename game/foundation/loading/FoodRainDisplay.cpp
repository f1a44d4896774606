/*
 * Applies opacity and visibility to all rain sprites together, with one color transition for each
 * sprite.
 */
#include "game/foundation/loading/FoodRainDisplay.h"

#include "game/foundation/tween/ColorFunctions.h"

void FoodRainDisplay::Show(float alpha) {
  for (const auto& sprite : foodRainSprites) sprite->color.a = alpha;
  SetFoodSpriteActive(true);
}

void FoodRainDisplay::Fade(bool fadeIn, float fadeTime) {
  // Fading in starts from 0 on active sprites; fading out starts from their current color and
  // leaves them active.
  if (fadeIn) Show(0);
  for (const auto& sprite : foodRainSprites) {
    colorFunctions->ColorTransition(sprite, sprite->color.WithAlpha(fadeIn ? FullAlpha() : 0), 0, fadeTime);
  }
}

void FoodRainDisplay::SetFoodSpriteActive(bool active) {
  for (const auto& sprite : foodRainSprites) sprite->Object()->SetActive(active);
}
