#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/RepaintRegion.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Rects = std::vector<PixelRect>;

// One world unit is one tile: the window shows 10 × 20 tiles.
constexpr int kTile = RepaintRegion::kTileSize;
constexpr glm::ivec2 kPixels{10 * kTile, 20 * kTile};
constexpr Rect kView{{-5, -10}, {5, 10}};

// A square inside one tile, counted from the lower left, far enough from its edges for the pixel to spare.
struct Square {
  glm::ivec2 tile;
  std::array<uint8_t, 4> color{255, 255, 255, 255};
  int32_t page = 0;
};

PixelRect Tiles(glm::ivec2 from, glm::ivec2 to) { return {from * kTile, (to + 1) * kTile}; }

DrawList List(const std::vector<Square>& squares, DrawList::Stencil stencil = DrawList::Stencil::Ignore) {
  DrawList list;
  list.view = kView;
  list.batches.push_back({stencil, 0, static_cast<uint32_t>(squares.size())});
  for (const Square& square : squares) {
    const Vec2 low = kView.min + Vec2(square.tile) + 0.25f, high = low + 0.5f;
    for (const Vec2 corner : {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)}) {
      list.vertices.push_back({corner, {}, square.color, square.page});
    }
  }
  return list;
}

// The region for going from the first list to the second.
Rects Between(const DrawList& shown, const DrawList& next) {
  RepaintRegion region;
  region.Next(shown, kPixels);
  return region.Next(next, kPixels);
}

TEST(RepaintRegionTest, TheFirstPictureIsWholeAndAnUnchangedOneIsNothing) {
  RepaintRegion region;
  const DrawList list = List({{{2, 3}}});
  EXPECT_THAT(region.Next(list, kPixels), ElementsAre(PixelRect{{0, 0}, kPixels}));
  EXPECT_THAT(region.Next(list, kPixels), IsEmpty());
}

TEST(RepaintRegionTest, AQuadThatChangesInAnyWayRepaintsOnlyWhereItWasAndWhereItIs) {
  const Square a{{2, 3}}, b{{2, 3}, {255, 0, 0, 255}}, far{{7, 16}};
  const std::pair<DrawList, DrawList> cases[] = {
      {List({a}), List({b})},                             // recoloured
      {List({a}), List({{a.tile, a.color, 1}})},          // from another page
      {List({}), List({a})},                              // appeared
      {List({a, far}), List({far})},                      // vanished
      {List({a, b}), List({b, a})},                       // drawn in the other order
      {List({a}), List({a}, DrawList::Stencil::Inside)},  // masked
  };
  for (const auto& [shown, next] : cases) {
    EXPECT_THAT(Between(shown, next), ElementsAre(Tiles({2, 3}, {2, 3})));
  }
  EXPECT_THAT(Between(List({a}), List({far})), ElementsAre(Tiles({2, 3}, {2, 3}), Tiles({7, 16}, {7, 16})))
      << "what lies between two small changes is kept";
}

TEST(RepaintRegionTest, WhatChangesUnderACoverRepaintsNothingButItsMasks) {
  // The second quad of each list spans tiles (1, 2) to (4, 5) and hides them whole; the first changes under it.
  const PixelRect hidden = Tiles({1, 2}, {4, 5});
  const Square under{{2, 3}}, recoloured{under.tile, {255, 0, 0, 255}};
  const auto withCover = [&](const Square& first, DrawList::Stencil firstStencil = DrawList::Stencil::Ignore) {
    DrawList list = List({first});
    const Vec2 low = kView.min + Vec2(hidden.min / kTile), high = kView.min + Vec2(hidden.max / kTile);
    for (const Vec2 corner : {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)}) {
      list.vertices.push_back({corner, {}, {255, 255, 255, 255}, 0});
    }
    list.batches = {{firstStencil, 0, 1}, {DrawList::Stencil::Ignore, 1, 1}};
    return list;
  };
  const auto between = [](const DrawList& shown, const DrawList& next, const PixelRect& cover) {
    const Rects covers{{}, cover};
    RepaintRegion region;
    region.Next(shown, kPixels, covers);
    return region.Next(next, kPixels, covers);
  };
  EXPECT_THAT(between(withCover(under), withCover(recoloured), hidden), IsEmpty());
  EXPECT_THAT(between(withCover(under), withCover({{3, 4}}), hidden), IsEmpty()) << "moved under the cover";
  EXPECT_THAT(
      between(withCover(under, DrawList::Stencil::Write), withCover(recoloured, DrawList::Stencil::Write), hidden),
      ElementsAre(Tiles({2, 3}, {2, 3})))
      << "a mask changes what is drawn through it above the cover";
  const PixelRect shortOfTheTop{hidden.min, {hidden.max.x, Tiles(under.tile, under.tile).max.y - 1}};
  EXPECT_THAT(between(withCover(under), withCover(recoloured), shortOfTheTop), ElementsAre(Tiles({2, 3}, {2, 3})))
      << "a cover that misses a row of the tile's pixels hides none of it";
}

TEST(RepaintRegionTest, WhatChangesEveryPixelRepaintsTheWholeWindow) {
  const DrawList shown = List({{{2, 3}}});
  std::vector<DrawList> changes(3, shown);
  changes[0].view = Rect{kView.min * 2.0f, kView.max * 2.0f};
  changes[1].colorMatrix[0] = 0.5f;
  changes[2].glyphAtlas = 1;
  for (const DrawList& next : changes) EXPECT_THAT(Between(shown, next), ElementsAre(PixelRect{{0, 0}, kPixels}));

  RepaintRegion region;
  region.Next(shown, kPixels);
  EXPECT_THAT(region.Next(shown, kPixels / 2), ElementsAre(PixelRect{{0, 0}, kPixels / 2}));
}

TEST(RepaintRegionTest, ADozenSmallChangesApartRepaintEachItsOwnTile) {
  std::vector<Square> scattered;
  for (int i = 0; i < 12; ++i) scattered.push_back({{(i * 3) % 10, (i * 7) % 20}});
  const Rects rects = Between(List({}), List(scattered));
  EXPECT_EQ(rects.size(), scattered.size());
  EXPECT_DOUBLE_EQ(RepaintRegion::Share(rects, kPixels), 12.0 / 200);
}

TEST(RepaintRegionTest, ManyChangesBecomeAFewRectanglesThatCoverThemAll) {
  std::vector<Square> scattered;
  for (int i = 0; i < 40; ++i) scattered.push_back({{(i * 3) % 10, (i * 7) % 20}});
  const Rects rects = Between(List({}), List(scattered));
  EXPECT_LE(rects.size(), RepaintRegion::kMostRectangles);
  EXPECT_LT(RepaintRegion::Share(rects, kPixels), 0.75);
  for (const Square& square : scattered) {
    const glm::ivec2 pixel = square.tile * kTile + kTile / 2;
    EXPECT_TRUE(std::ranges::any_of(rects,
                                    [&](const PixelRect& rect) {
                                      return glm::all(glm::greaterThanEqual(pixel, rect.min)) &&
                                             glm::all(glm::lessThan(pixel, rect.max));
                                    }))
        << square.tile.x << ", " << square.tile.y;
  }

  std::vector<Square> nearlyAll;
  for (int i = 0; i < 180; ++i) nearlyAll.push_back({{i % 10, i / 10}});
  EXPECT_THAT(Between(List({}), List(nearlyAll)), ElementsAre(PixelRect{{0, 0}, kPixels}));
}

TEST(RepaintRegionTest, ATiltedQuadRepaintsAlongItselfAndNotItsWholeBox) {
  DrawList shown = List({}), next = shown;
  // A thin bar from the lower left of the window to its upper right.
  for (const Vec2 corner : {Vec2(-5, -9.5f), Vec2(-4.5f, -10), Vec2(5, 9.5f), Vec2(4.5f, 10)}) {
    next.vertices.push_back({corner, {}, {255, 255, 255, 255}, 0});
  }
  next.batches[0].quadCount = 1;
  EXPECT_LT(RepaintRegion::Share(Between(shown, next), kPixels), 0.5);
}

}  // namespace
