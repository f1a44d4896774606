#pragma once

#include "engine/render/Drawable.h"

// An invisible shape that touches hit while it is live: its object's rectangle, or a circle. With no handler at or
// above it, it simply swallows them.
class TouchArea : public Component {
 public:
  explicit TouchArea(float circleRadius = 0) : radius(circleRadius) {}

  // Above 0, the area is a circle around the rectangle's centre.
  float radius;
  // A smaller rectangle is grown to this.
  Vec2 minSize{0};
  bool catchesTouches = true;
  // Its place among what is drawn. Under a canvas the place in the tree decides instead.
  int sortingOrder = 0;

  // In the object's own space.
  Rect Bounds() const;
  bool Contains(Vec2 localPoint) const;
};
