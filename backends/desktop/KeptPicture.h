#pragma once

#include <vector>

#include "engine/render/RepaintRegion.h"

// What one frame paints into the kept picture, and which parts of the picture it then shows in the window.
struct FrameWork {
  std::vector<PixelRect> paint, show;

  bool operator==(const FrameWork&) const = default;
};

// Decides a frame's work for a window that keeps its back buffer from frame to frame and shows it a rectangle at a
// time. A frame paints where the picture changed and shows just that; a back buffer of a new size holds nothing yet
// and is painted whole, and a window that lost what it showed (uncovered, restored) is shown the whole again.
class KeptPicture {
 public:
  FrameWork Next(glm::ivec2 pixels, std::vector<PixelRect> changed, bool windowLost);
  // The back buffer holds nothing any more: the next frame paints it whole.
  void Forget() { pixels_ = {0, 0}; }

 private:
  glm::ivec2 pixels_{0};
};
