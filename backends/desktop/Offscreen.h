#pragma once

#include "backends/desktop/Renderer.h"
#include "backends/desktop/Window.h"

// The real renderer with no display, for tests and tools. One exists at a time.
class Offscreen {
 public:
  explicit Offscreen(glm::ivec2 pixels) : window_(pixels) {}

  glm::ivec2 Pixels() const { return window_.Pixels(); }

  // What the current run shows now. The camera's screen should have the same shape.
  Picture Capture() {
    DrawList list;
    list.Capture();
    renderer_.Draw(list, Pixels());
    return Renderer::ReadBack(Pixels());
  }

 private:
  Window window_;
  Renderer renderer_;
};
