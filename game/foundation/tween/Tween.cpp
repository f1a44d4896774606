/*
 * Runs timed steps for every tween, and wraps plain actions as routines so that both share the
 * same delay code.
 */
#include "game/foundation/tween/Tween.h"

namespace {

Routine Do(std::function<void()> action) {
  action();
  co_return;
}

}  // namespace

Routine Tween(float time, Curve curve, std::function<void(float factor)> write) {
  for (float passed = 0; passed < time;) {
    // Advanced before the write: steps of 0.4 over 1 second give 0.4, 0.8 and 1.2.
    passed += Time::Delta();
    write(curve.Evaluate(passed / time));
    co_await NextFrame();
  }
}

Routine Later(float delay, Routine routine) {
  co_await Seconds(delay);
  co_await std::move(routine);
}

Routine Later(float delay, std::function<void()> action) { return Later(delay, Do(std::move(action))); }

Routine Delayed(float delay, Routine routine) {
  return delay > 0 ? Later(delay, std::move(routine)) : std::move(routine);
}

Routine Delayed(float delay, std::function<void()> action) { return Delayed(delay, Do(std::move(action))); }
