#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backends/desktop/Opacity.h"
#include "backends/desktop/Picture.h"
#include "engine/render/Atlas.h"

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

DrawList Quad(std::array<Vec2, 4> uvs, int page = 0, uint8_t alpha = 255) {
  DrawList list;
  list.view = {{0, 0}, {100, 100}};
  const std::array<Vec2, 4> corners{Vec2(10, 10), Vec2(90, 10), Vec2(90, 90), Vec2(10, 90)};
  for (size_t i = 0; i < 4; ++i) list.vertices.push_back({corners[i], uvs[i], {255, 255, 255, alpha}, page});
  list.batches.push_back({DrawList::Stencil::Ignore, 0, 1});
  return list;
}

TEST(OpacityTest, OnlyASolidUprightQuadWithItsTextureAlongItsSidesCovers) {
  const auto allOpaque = [](int, const Rect& uv) { return uv; };
  const std::array<Vec2, 4> along{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
  const std::array<Vec2, 4> across{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
  const glm::ivec2 pixels{100, 100};
  EXPECT_THAT(FindCovers(Quad(along), pixels, allOpaque), testing::ElementsAre(PixelRect{{11, 11}, {89, 89}}));
  EXPECT_THAT(FindCovers(Quad(across), pixels, allOpaque), testing::ElementsAre(PixelRect{}));
  EXPECT_THAT(FindCovers(Quad(along, 0, 254), pixels, allOpaque), testing::ElementsAre(PixelRect{}));
  const std::array<Vec2, 4> flat{};
  EXPECT_THAT(
      FindCovers(Quad(flat, Atlas::kWhitePage), pixels, [](int, const Rect& uv) { return Rect{uv.min, uv.min}; }),
      testing::ElementsAre(PixelRect{{11, 11}, {89, 89}}))
      << "a flat colour needs no page";
  DrawList masked = Quad(along);
  masked.batches[0].stencil = DrawList::Stencil::Inside;
  EXPECT_THAT(FindCovers(masked, pixels, allOpaque), testing::ElementsAre(PixelRect{}));
}

}  // namespace
