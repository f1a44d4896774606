/*
 * Sizes the visible card together with its place in the column. A new change replaces the running
 * one and carries on from the size and scale reached so far.
 */
#include "game/level/cards/OrderDisplay.h"

#include "engine/ui/Image.h"
#include "game/foundation/tween/ColorFunctions.h"
#include "game/foundation/tween/Tween.h"

void OrderDisplay::SetHeight(float height) { rectTransform->sizeDelta.y = Object()->sizeDelta.y = height; }

void OrderDisplay::ChangeState(float alpha, float sizeValue, float time, const Curve& curve) {
  StopAnimation();
  // The scale goes to sizeValue itself, not to a multiple of the present scale, so asking for 1.1
  // twice stays at 1.1.
  animation_ = StartRoutine(ChangeSizeAnimation(Object()->Size() * sizeValue, Vec3(sizeValue), time, curve));
  colorFunctions->StopAllRoutines();
  for (const auto& image : imageBlockList) colorFunctions->ColorTransition(image, kBlack.WithAlpha(alpha), 0, time);
}

// The curve is taken by value, because the routine runs on after ChangeState has returned.
Routine OrderDisplay::ChangeSizeAnimation(Vec2 targetSize, Vec3 targetScale, float time, Curve curve) {
  const Vec2 size = rectTransform->Size();
  const Vec3 scale = Object()->localScale;
  co_await Tween(time, std::move(curve), [&](float factor) {
    rectTransform->SetSize(Lerp(size, targetSize, factor));
    Object()->localScale = Lerp(scale, targetScale, factor);
  });
}
