/*
 * Display runs the fill and the colour flash as separate routines, stopping the earlier one of
 * each kind so that two never drive the bar at once.
 */
#include "game/level/score/DisplayScoreBar.h"

#include "engine/ui/Image.h"
#include "game/foundation/tween/ColorFunctions.h"
#include "game/foundation/tween/Tween.h"
#include "game/level/orders/RatingBand.h"

namespace {

constexpr float kFillTime = 0.5f;
constexpr float kColorTime = 0.2f;
constexpr float kFlashHoldTime = 1;

}  // namespace

void DisplayScoreBar::Display(float normalizedValue, bool colorWithFace, float similarityValue) {
  fill_.Stop();
  fill_ = StartRoutine(TweenField(fillBar, &Image::fillAmount, Clamp01(normalizedValue), kFillTime, Curve::Linear()));
  if (!colorWithFace) return;
  flash_.Stop();
  flash_ = StartRoutine(Flash(similarityValue));
}

Routine DisplayScoreBar::Flash(float similarityValue) {
  if (const auto band = RatingBand(similarityValue)) {
    colorFunctions->ColorTransition(fillBar, scoreBarColors[*band], 0, kColorTime);
  }
  // Waits 1.5 seconds from the start of the flash: 0.5 for the fill and 1 to hold. This also runs
  // when no band matched.
  co_await Seconds(kFillTime + kFlashHoldTime);
  colorFunctions->ColorTransition(fillBar, scoreBarColors.back(), 0, kColorTime);
}
