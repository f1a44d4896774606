#include "game/foundation/effects/MyShineEffect.h"

#include "engine/ui/Image.h"
#include "game/foundation/tween/Tween.h"

Routine MyShineEffect::Effect() {
  const auto image = Object()->Get<Image>();
  // A pulse that takes no time would never give the frame back.
  while (time > 0) {
    co_await ChangeAlpha(image, max, time);
    co_await ChangeAlpha(image, min, time);
  }
}

Routine MyShineEffect::ChangeAlpha(Ref<Image> image, float target, float seconds) {
  const float start = image->color.a;
  co_await Tween(seconds, Curve::Linear(), [&](float factor) { image->color.a = Lerp(start, target, factor); });
}
