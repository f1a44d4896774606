/*
 * Sets the image to the opposite opacity at the start, then runs a routine that blends its color
 * to the target.
 */
#include "game/foundation/effects/FadeImage.h"

#include "engine/ui/Image.h"
#include "game/foundation/tween/Tween.h"

namespace App::Helpers {

void FadeImage::OnStart() {
  const auto myImage = Object()->Get<Image>();
  const float targetAlpha = fadeOption == Fade::FadeIn ? 1 : 0;
  // FadeIn has a target of 1 and so starts at 0; FadeOut starts at 1.
  myImage->color.a = 1 - targetAlpha;
  StartRoutine(_Fade(myImage, myImage->color.WithAlpha(targetAlpha), 0, timeAnimation * 0.5f, animationCurve));
}

Routine FadeImage::_Fade(Ref<Image> image, Color targetColor, float delay, float time, Curve curve) {
  co_await Seconds(delay);
  // Read after the delay, so the blend starts from the color the image has by then.
  const Color start = image->color;
  co_await Tween(time, std::move(curve),
                 [&](float factor) { image->color = Lerp(start, targetColor, Clamp01(factor)); });
}

}  // namespace App::Helpers
