/*
 * Checks which quads FindCovers takes as hiding what lies under them, by changing one quad's
 * texture corners, alpha, page or stencil at a time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Atlas.h"
#include "engine/render/FindCovers.h"

namespace {

// The view is 100 units wide and the tests use 100 pixels, so a unit is a pixel. The quad spans 10
// to 90, and its cover loses a pixel on each side: 11 to 89.
DrawList Quad(std::array<Vec2, 4> uvs, int page = 0, uint8_t alpha = 255) {
  DrawList list;
  list.view = {{0, 0}, {100, 100}};
  const std::array<Vec2, 4> corners{Vec2(10, 10), Vec2(90, 10), Vec2(90, 90), Vec2(10, 90)};
  for (size_t i = 0; i < 4; ++i) list.vertices.push_back({corners[i], uvs[i], {255, 255, 255, alpha}, page});
  list.batches.push_back({DrawList::Stencil::Ignore, 0, 1});
  return list;
}

TEST(FindCoversTest, OnlyASolidUprightQuadWithItsTextureAlongItsSidesCovers) {
  const auto allOpaque = [](int, const Rect& uv) { return uv; };
  const std::array<Vec2, 4> along{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
  // The texture turned onto its side. A refused quad still yields an empty rectangle, which keeps
  // one result per quad.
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
