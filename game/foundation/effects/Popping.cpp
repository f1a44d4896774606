/*
 * Runs a pop as two scalings in a row, up to the target and back to the initial scale.
 */
#include "game/foundation/effects/Popping.h"

#include "engine/scene/SceneObject.h"

void Popping::Pop(float overrideScale, bool wait) {
  if (wait && isWork_) return;
  isWork_ = true;
  // Rewind stops all routines, so it has to come before the new one starts.
  Rewind();
  StartRoutine(PopIt(Object(), Swollen(overrideScale > 0 ? overrideScale : scalePercent)));
}

Routine Popping::PopWithEnumerator() {
  Rewind();
  co_await PopIt(Object(), Swollen(scalePercent));
}

Routine Popping::PopIt(Node myTransform, Vec3 target) {
  const Vec3 initialScale = InitialScale();
  co_await _Scale(myTransform, target);
  co_await _Scale(Object(), initialScale);
  isWork_ = false;
}
