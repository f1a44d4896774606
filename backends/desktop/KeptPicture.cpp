/*
 * Weighs a new size before a lost window, since an empty back buffer is painted whole either way.
 */
#include "backends/desktop/KeptPicture.h"

#include <utility>

FrameWork KeptPicture::Next(glm::ivec2 pixels, std::vector<PixelRect> changed, bool windowLost) {
  const std::vector<PixelRect> whole{{{0, 0}, pixels}};
  if (std::exchange(pixels_, pixels) != pixels) return {whole, whole};
  if (windowLost) return {std::move(changed), whole};
  FrameWork work{std::move(changed), {}};
  // Copied from `work.paint`, as `changed` has been moved from.
  work.show = work.paint;
  return work;
}
