#pragma once

#include <functional>
#include <type_traits>

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

// The one routine behind every tween. Each frame, starting with this one, it hands `write` the curve's value at the
// share of `time` that has passed in game time, and it ends in the frame after the last write. There is no separate
// final write, and a time of 0 or less writes nothing.
Routine Tween(float time, Curve curve, std::function<void(float factor)> write);

// Tweens a field from the value it has when the routine starts:
// `co_await TweenField(image, &Image::fillAmount, 1, 0.3f, Curve::EaseOut())`.
template <class Target, class Class, class Value>
Routine TweenField(Ref<Target> target, Value Class::* field, std::type_identity_t<Value> to, float time, Curve curve) {
  const Value from = (*target).*field;
  co_await Tween(time, std::move(curve), [&](float factor) { (*target).*field = Lerp(from, to, factor); });
}

// Runs a routine or an action after `delay` seconds, and in a later frame even when that is 0.
Routine Later(float delay, Routine routine);
Routine Later(float delay, std::function<void()> action);
// The same, but a delay of 0 or less does not wait at all.
Routine Delayed(float delay, Routine routine);
Routine Delayed(float delay, std::function<void()> action);
