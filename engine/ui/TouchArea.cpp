/*
 * Tests touches against a circle or a grown rectangle, both centred on the object's rectangle.
 */
#include "engine/ui/TouchArea.h"

Rect TouchArea::Bounds() const {
  const Rect rect = Object()->LocalRect();
  // For a circle this is the enclosing square: a radius of 30 gives 60 by 60.
  return Rect::Around(rect.Centre(), radius > 0 ? Vec2(2 * radius) : glm::max(rect.Size(), minSize));
}

bool TouchArea::Contains(Vec2 localPoint) const {
  const Rect bounds = Bounds();
  return radius > 0 ? glm::distance(localPoint, bounds.Centre()) <= radius : bounds.Contains(localPoint);
}
