#include <gtest/gtest.h>

#include "backends/desktop/Opacity.h"
#include "backends/desktop/Picture.h"

namespace {

constexpr int kSize = 128;

// A page that is clear but for an opaque square from texel 16 to 112, less `corner` texels at each corner, and with a
// clear hole where asked.
Picture Page(int corner, bool withHole = false) {
  Picture page{{kSize, kSize}, 4, std::vector<uint8_t>(size_t{kSize} * kSize * 4, 0)};
  for (int y = 16; y < 112; ++y) {
    for (int x = 16; x < 112; ++x) {
      const bool inCorner = std::min(x - 16, 111 - x) < corner && std::min(y - 16, 111 - y) < corner;
      const bool inHole = withHole && x >= 60 && x < 68 && y >= 60 && y < 68;
      if (!inCorner && !inHole) page.bytes[(static_cast<size_t>((y * kSize) + x) * 4) + 3] = 255;
    }
  }
  return page;
}

Rect Texels(float from, float to) { return {Vec2(from / kSize), Vec2(to / kSize)}; }

TEST(OpacityTest, TheOpaquePartOfASpriteLeavesOutWhatSamplingCouldReadBeyondIt) {
  EXPECT_EQ(PageOpacity(Page(0)).OpaqueInside(Texels(24, 104)), Texels(24, 104)) << "opaque as it stands";
  EXPECT_EQ(PageOpacity(Page(0)).OpaqueInside(Texels(16, 112)), Texels(20, 108))
      << "its edge texels are read with the clear ones beside them";
  EXPECT_EQ(PageOpacity(Page(8)).OpaqueInside(Texels(24, 104)), Texels(28, 100)) << "rounded corners";
  const Rect holed = PageOpacity(Page(0, true)).OpaqueInside(Texels(24, 104));
  EXPECT_TRUE(glm::any(glm::greaterThanEqual(holed.min, holed.max))) << "a hole in the middle";
}

}  // namespace
