/*
 * Remembers one resting scale and animates the object's scale relative to it.
 */
#include "game/foundation/effects/Swelling.h"

#include "engine/scene/SceneObject.h"
#include "game/foundation/tween/Tween.h"

void Swelling::Rewind() {
  StopAllRoutines();
  Object()->localScale = InitialScale();
}

Vec3 Swelling::InitialScale() {
  // Taken only on first use, so a later call in mid-swell can't mistake the swollen scale for the
  // initial one.
  if (!initialScale_) initialScale_ = Object()->localScale;
  return *initialScale_;
}

Routine Swelling::_Scale(Node scaleThis, Vec3 toThis) const {
  return Later(0, TweenField(scaleThis, &SceneObject::localScale, toThis, timeAnimation * 0.5f, animationCurve));
}
