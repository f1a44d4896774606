/*
 * Changes colours, materials and group alpha, at once or over time. Each public method starts the
 * routine that bears its name with a leading underscore on this component and returns immediately.
 * Code that has to wait for the end can await the underscored routine instead. Colour transitions
 * called without a curve use defaultCurve.
 */
#include "game/foundation/tween/ColorFunctions.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace {

// Starts from the alpha the group has when the fade begins, so it can take over from a
// half-finished one. The factor is clamped because a curve may overshoot: from 0 to 1, a factor of
// 1.2 still gives 1. The lambda may capture by reference, since the routine's frame lives until
// the tween ends.
Routine FadeGroup(Ref<CanvasGroup> group, float targetAlpha, float time, Curve curve) {
  const float start = group->alpha;
  co_await Tween(time, std::move(curve),
                 [&](float factor) { group->alpha = Lerp(start, targetAlpha, Clamp01(factor)); });
}

}  // namespace

void ColorFunctions::ChangeColor(Ref<Drawable> changeThis, Color toThis, float delay) {
  StartRoutine(_ChangeColor(changeThis, toThis, delay));
}

void ColorFunctions::ColorTransition(Ref<Drawable> changeThis, Color toThis, float delay, float time,
                                     std::optional<Curve> curve) {
  StartRoutine(_ColorTransition(changeThis, toThis, delay, time, curve));
}

void ColorFunctions::ColorTransition(Ref<Image> changeThis, Color toThis, float delay, float time,
                                     std::optional<Curve> curve) {
  StartRoutine(_ColorTransition(changeThis, toThis, delay, time, curve));
}

void ColorFunctions::ChangeMaterial(Ref<SpriteRenderer> changeThis, Material toThis, float delay) {
  StartRoutine(_ChangeMaterial(changeThis, toThis, delay));
}

void ColorFunctions::MaterialTransition(Ref<SpriteRenderer> changeThis, Material toThis, float delay, float time,
                                        Curve curve) {
  StartRoutine(_MaterialTransition(changeThis, toThis, delay, time, curve));
}

void ColorFunctions::CanvasGroupAlpha(Ref<CanvasGroup> canvasGroup, float targetAlpha, float delay, float time,
                                      Curve curve) {
  StartRoutine(_CanvasGroupAlpha(canvasGroup, targetAlpha, delay, time, curve));
}

void ColorFunctions::CanvasGroupAlpha(Node canvasObject, float targetAlpha, float delay, float time, Curve curve) {
  StartRoutine(_CanvasGroupAlpha(canvasObject, targetAlpha, delay, time, curve));
}

// Captures by value, because the change happens after this call has returned.
Routine ColorFunctions::_ChangeColor(Ref<Drawable> changeThis, Color toThis, float delay) {
  return Later(delay, [=] { changeThis->color = toThis; });
}

Routine ColorFunctions::_ColorTransition(Ref<Drawable> changeThis, Color toThis, float delay, float time,
                                         std::optional<Curve> curve) {
  return Later(delay, TweenField(changeThis, &Drawable::color, toThis, time, curve.value_or(defaultCurve)));
}

// Unlike the Drawable overload, this one allows for an image that disappears during the delay or
// the tween. The start colour is read after the delay, so changes made meanwhile count.
Routine ColorFunctions::_ColorTransition(Ref<Image> changeThis, Color toThis, float delay, float time,
                                         std::optional<Curve> curve) {
  co_await Seconds(delay);
  // White only fills the gap when the image is gone. The steps below then write nothing, but the
  // routine still takes its full time.
  const Color start = changeThis ? changeThis->color : kWhite;
  co_await Tween(time, curve.value_or(defaultCurve), [&](float factor) {
    if (changeThis) changeThis->color = Lerp(start, toThis, factor);
  });
}

Routine ColorFunctions::_ChangeMaterial(Ref<SpriteRenderer> changeThis, Material toThis, float delay) {
  return Later(delay, [=] { changeThis->material = toThis; });
}

// Because the steps build on one another, the material nears its target faster than the curve
// alone suggests: with a linear blend, factors of 0.25 and 0.5 leave 0.75 x 0.5 = 0.375 of the
// difference instead of 0.5.
Routine ColorFunctions::_MaterialTransition(Ref<SpriteRenderer> changeThis, Material toThis, float delay, float time,
                                            Curve curve) {
  // Each step starts from the result of the one before.
  return Later(delay, Tween(time, curve, [=](float factor) { changeThis->material.BlendToward(toThis, factor); }));
}

Routine ColorFunctions::_CanvasGroupAlpha(Ref<CanvasGroup> canvasGroup, float targetAlpha, float delay, float time,
                                          Curve curve) {
  return Later(delay, FadeGroup(canvasGroup, targetAlpha, time, curve));
}

// Looks up the group only after the delay, so the object needs to have its CanvasGroup by then,
// not at the call.
Routine ColorFunctions::_CanvasGroupAlpha(Node canvasObject, float targetAlpha, float delay, float time, Curve curve) {
  co_await Seconds(delay);
  co_await FadeGroup(canvasObject->Get<CanvasGroup>(), targetAlpha, time, std::move(curve));
}
