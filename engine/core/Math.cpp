/*
 * Inverts flat transforms and boxes transformed rectangles.
 */
#include "engine/core/Math.h"

Affine Affine::Inverse() const {
  const float determinant = x.x * y.y - x.y * y.x;
  if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // Adds both axes' absolute extents: a 2 by 1 box turned 90 degrees gives 1 by 2.
  return Rect::Around(Apply(rect.Centre()), glm::abs(x * size.x) + glm::abs(y * size.y));
}
