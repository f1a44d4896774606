/*
 * Converts between screen pixels and world units by way of the visible rectangle around the
 * origin.
 */
#include "engine/render/Camera.h"

#include "engine/core/Runtime.h"

Camera& Camera::Main() { return PerRun<Camera>(); }

Rect Camera::VisibleWorld() const {
  // The larger ratio fits the whole design: a 1080 by 1170 screen gives max(1, 2) = 2, hence 2160
  // by 2340 design pixels.
  const Vec2 fit = kDesignSize / screenSize;
  return Rect::Around(Vec2(0), screenSize * std::max(fit.x, fit.y) / kPixelsPerUnit);
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
  return (screen / screenSize - 0.5f) * Vec2(1, -1) * VisibleWorld().Size();
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
  return (world / VisibleWorld().Size() * Vec2(1, -1) + 0.5f) * screenSize;
}
