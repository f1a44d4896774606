#pragma once

#include <vector>

#include "engine/render/Drawable.h"

// A band with round joints and ends through points in the world. Fewer than two points draw nothing.
class LineRenderer : public Drawable {
 public:
  std::vector<Vec3> points;
  float width = 0.1f;
  // An edge of this width on each side, and a highlight along the middle; neither shows while it is zero wide.
  float edgeWidth = 0, shineWidth = 0;
  Color edgeColor = kBlack, shineColor = kWhite;

  void Draw(Painter& painter) const override;
};
