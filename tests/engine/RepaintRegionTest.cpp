#include <cmath>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Random.h"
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

// A quad by its four corners in the world, drawn in the order lower left, lower right, upper right, upper left.
using Corners = std::array<Vec2, 4>;

Corners Upright(Vec2 low, Vec2 high) { return {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)}; }

DrawList ListOf(const std::vector<Corners>& quads) {
  DrawList list;
  list.view = kView;
  list.batches.push_back({DrawList::Stencil::Ignore, 0, static_cast<uint32_t>(quads.size())});
  for (size_t i = 0; i < quads.size(); ++i) {
    const auto shade = static_cast<uint8_t>(i);
    for (const Vec2 corner : quads[i]) list.vertices.push_back({corner, {}, {shade, 255, 255, 255}, 0});
  }
  return list;
}

using TileSet = std::set<std::pair<int, int>>;

// The tiles that hold a pixel of the quad's box, or the one beside it that the rasteriser may round into.
TileSet TilesUnder(const Corners& quad) {
  Vec2 low(INFINITY), high(-INFINITY);
  for (const Vec2 corner : quad) {
    low = glm::min(low, (corner - kView.min) * static_cast<float>(kTile));
    high = glm::max(high, (corner - kView.min) * static_cast<float>(kTile));
  }
  const glm::ivec2 first = glm::max(glm::ivec2(glm::floor(low)) - 1, 0) / kTile;
  const glm::ivec2 last = (glm::min(glm::ivec2(glm::ceil(high)) + 1, kPixels) - 1) / kTile;
  TileSet tiles;
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) tiles.insert({x, y});
  }
  return tiles;
}

TileSet TilesOf(const std::vector<PixelRect>& rects) {
  TileSet tiles;
  for (const PixelRect& rect : rects) {
    for (int y = rect.min.y / kTile; y * kTile < rect.max.y; ++y) {
      for (int x = rect.min.x / kTile; x * kTile < rect.max.x; ++x) tiles.insert({x, y});
    }
  }
  return tiles;
}

TileSet Joined(TileSet a, const TileSet& b) {
  a.insert(b.begin(), b.end());
  return a;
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

// Moves that leave a quad's words summing as before are as visible as any other. Quads that span a centre line of the
// window, with their sides at mirrored distances from it, are where a sum of the words is likeliest to cancel.
TEST(RepaintRegionTest, EveryMoveOfAQuadAcrossOrNearTheCentreLinesRepaintsExactlyWhereItWasAndIs) {
  constexpr float kPixel = 1.0f / kTile;
  const Corners placings[] = {
      Upright({-1.5f, 3}, {1.5f, 4}),             // across the upright centre line, its sides mirrored
      Upright({-1.25f, 3}, {1.75f, 4}),           // across it, its sides in the same binade of distance from it
      Upright({-1, 5}, {1, 6}),                   // across it, its sides where their binades begin
      Upright({-2, -1.5f}, {-1, 1.5f}),           // across the level one, mirrored
      Upright({2, -0.75f}, {3, 2.5f}),            // across it, the top in a binade four times the bottom's
      Upright({-1.5f, -0.75f}, {1.5f, 2.5f}),     // across both
      Upright({-1.25f, -1.75f}, {1.75f, 1.25f}),  // across both, unevenly
      Upright({0.03125f, 5}, {2, 6}),             // a pixel right of the upright one
      Upright({-3, -2}, {-2, -0.03125f}),         // a pixel under the level one
  };

  const auto moved = [](Corners quad, Vec2 by) {
    for (Vec2& corner : quad) corner += by;
    return quad;
  };
  const auto scaled = [](Corners quad, Vec2 by) {
    const Vec2 centre = (quad[0] + quad[2]) / 2.0f;
    for (Vec2& corner : quad) corner = centre + (corner - centre) * by;
    return quad;
  };
  for (const Corners& quad : placings) {
    std::vector<std::pair<std::string, Corners>> changes;
    for (const float pixels : {1, 3, 10}) {
      for (const float sign : {-1, 1}) {
        changes.emplace_back(fmt::format("sideways by {}", sign * pixels), moved(quad, {sign * pixels * kPixel, 0}));
        changes.emplace_back(fmt::format("up by {}", sign * pixels), moved(quad, {0, sign * pixels * kPixel}));
      }
    }
    for (const float by : {0.5f, 0.9f, 1.1f, 2.0f}) {
      changes.emplace_back(fmt::format("squashed or stretched by {}", by), scaled(quad, {by, 1 / by}));
      changes.emplace_back(fmt::format("widened by {}", by), scaled(quad, {by, 1}));
      changes.emplace_back(fmt::format("heightened by {}", by), scaled(quad, {1, by}));
    }
    for (size_t corner = 0; corner < 4; ++corner) {
      for (int axis = 0; axis < 2; ++axis) {
        Corners nudged = quad;
        nudged[corner][axis] = std::nextafter(nudged[corner][axis], INFINITY);
        changes.emplace_back(fmt::format("corner {} a step along axis {}", corner, axis), nudged);
      }
    }
    for (const auto& [change, next] : changes) {
      EXPECT_EQ(TilesOf(Between(ListOf({quad}), ListOf({next}))), Joined(TilesUnder(quad), TilesUnder(next)))
          << change << " from (" << quad[0].x << ", " << quad[0].y << ")";
    }
  }
}

// Many quads wander, one change at a time, among others that stay: each change repaints the tiles of the quad before
// and after it, and no others.
TEST(RepaintRegionTest, ARandomWalkOfManyQuadsRepaintsExactlyWhatEachStepChanges) {
  constexpr int kQuads = 60, kSteps = 3000;
  RandomGenerator random(19);
  std::vector<Corners> quads;
  for (int i = 0; i < kQuads; ++i) {
    const Vec2 low(random.Range(-4.5f, 3.5f), random.Range(-9.5f, 8.0f));
    quads.push_back(Upright(low, low + Vec2(random.Range(0.1f, 1.0f), random.Range(0.1f, 1.5f))));
  }
  RepaintRegion region;
  region.Next(ListOf(quads), kPixels);
  for (int step = 0; step < kSteps; ++step) {
    Corners& quad = quads[random.Next() % kQuads];
    const Corners was = quad;
    const float pixels = static_cast<float>(random.Range(1, 10)) / kTile;
    switch (random.Next() % 4) {
      case 0:  // a move along one axis, as a card slides or a food falls
        for (Vec2& corner : quad) corner[random.Next() % 2] += random.Next() % 2 == 0 ? pixels : -pixels;
        break;
      case 1:  // squashed about its centre
        for (Vec2& corner : quad) corner.x += corner.x < (was[0].x + was[1].x) / 2 ? pixels : -pixels;
        break;
      case 2:  // one corner by the least step
      {
        float& value = quad[random.Next() % 4][random.Next() % 2];
        value = std::nextafter(value, random.Next() % 2 == 0 ? INFINITY : -INFINITY);
        break;
      }
      default:  // back to a mirror of itself about the upright centre line
        quad = Upright({-quad[1].x, quad[0].y}, {-quad[0].x, quad[2].y});
    }
    if (quad == was) continue;
    ASSERT_EQ(TilesOf(region.Next(ListOf(quads), kPixels)), Joined(TilesUnder(was), TilesUnder(quad)))
        << "step " << step;
  }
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
