#pragma once

#include <array>

#include "engine/core/Math.h"

inline constexpr Vec2 kDesignSize{1080, 2340};
// Design pixels in one world unit, which is one board cell.
inline constexpr float kPixelsPerUnit = 143;
// Large enough to cover any window: the size, in design pixels, of a backdrop that bleeds past the design.
inline constexpr Vec2 kBleedSize{9000, 6000};

// Rows of red, green and blue weights.
using ColorMatrix = std::array<float, 9>;
inline constexpr ColorMatrix kIdentityColors{1, 0, 0, 0, 1, 0, 0, 0, 1};

// The one orthographic camera. It looks at the world's origin and always shows the whole design. Screen positions are
// pixels from the upper left.
class Camera {
 public:
  static Camera& Main();

  Vec2 screenSize = kDesignSize;
  bool postProcessing = true;
  // Applied to the whole picture while post-processing is on.
  ColorMatrix colorMatrix = kIdentityColors;

  Rect VisibleWorld() const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;
};
