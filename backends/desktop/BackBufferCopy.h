#pragma once

#include <optional>

#include "engine/render/RepaintRegion.h"

// Copies a rectangle of the window's back buffer to the window and leaves the back buffer as it is, so that a frame
// shows only what it painted and the next paints over the same picture. X11 with GLX offers it through Mesa's copy of
// a sub-buffer; elsewhere (EGL, the offscreen driver, other drivers) there is none, and the window swaps instead.
class BackBufferCopy {
 public:
  // For the OpenGL context current now.
  static std::optional<BackBufferCopy> Find();

  void operator()(const PixelRect& rect) const;

 private:
  using CopyFunction = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

  CopyFunction copy_ = nullptr;
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
};
