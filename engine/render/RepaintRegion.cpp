#include "engine/render/RepaintRegion.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

using Vertex = DrawList::Vertex;
static_assert(sizeof(Vertex) % sizeof(uint64_t) == 0 && std::is_trivially_copyable_v<Vertex>);

// Beyond this many, the rows of dirty tiles are joined into bands before the rectangles are merged pair by pair.
constexpr size_t kMostBeforeBands = 24;
// A region that covers this much of the window is painted as the whole window, in one pass.
constexpr double kNearlyAll = 0.75;

// Where a tile's hash starts again under a cover.
constexpr uint64_t kCovered = 0xC2B2AE3D27D4EB4F;
constexpr uint64_t kOdd = 0x9E3779B97F4A7C15;

// Change detection cannot miss a change. A quad's hash takes in each word of its corners in turn, and a tile's the
// hashes of its quads in turn, each through a step that is one to one: in the hash for each word, and in the word for
// each hash, for an exclusive or, an odd multiplier, a rotation and a shift folded in by exclusive or can each be
// undone. So two runs of words that differ in any single word, or in a single quad, never end the same. Changes to
// several could cancel only by a chance of one in 2^64, for none can follow the pattern of another:
// - Stir spreads every bit of what it holds over all 64 before the next word of the quad comes. A move whose words
//   mirror each other, such as a quad's two sides stepping toward the centre, cancels in a sum but not here.
// - Mix then takes in quads' hashes, which are spread so already, and needs less.
uint64_t Stir(uint64_t hash, uint64_t word) {
  uint64_t stirred = hash ^ word;
  stirred = (stirred ^ (stirred >> 30)) * 0xBF58476D1CE4E5B9;
  stirred = (stirred ^ (stirred >> 27)) * 0x94D049BB133111EB;
  return stirred ^ (stirred >> 31);
}

uint64_t Mix(uint64_t hash, uint64_t quadHash) { return std::rotl((hash ^ quadHash) * kOdd, 29); }

// The stencil, then each word of the four corners in turn.
uint64_t HashQuad(const Vertex* corners, DrawList::Stencil stencil) {
  constexpr size_t kWords = 4 * sizeof(Vertex) / sizeof(uint64_t);
  std::array<uint64_t, kWords> words{};
  std::memcpy(words.data(), corners, sizeof(words));
  uint64_t hash = Stir(0, static_cast<uint64_t>(stencil));
  for (const uint64_t word : words) hash = Stir(hash, word);
  return hash;
}

// The least and most x of the triangles' edges between two heights: of the quad's sides and of the diagonal that
// parts its two triangles. Empty, with the least above the most, when they do not come between.
Vec2 ExtentBetween(const std::array<Vec2, 4>& corners, float low, float high) {
  constexpr std::array<std::pair<int, int>, 5> kEdges{{{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}}};
  Vec2 extent(INFINITY, -INFINITY);
  const auto take = [&](Vec2 point) { extent = {std::min(extent.x, point.x), std::max(extent.y, point.x)}; };
  for (const auto& [from, to] : kEdges) {
    const Vec2 a = corners[from], b = corners[to];
    if (a.y == b.y) {
      if (a.y >= low && a.y <= high) take(a), take(b);
      continue;
    }
    const float t0 = (low - a.y) / (b.y - a.y), t1 = (high - a.y) / (b.y - a.y);
    const float enter = std::max(std::min(t0, t1), 0.0f), leave = std::min(std::max(t0, t1), 1.0f);
    if (enter > leave) continue;
    take(Lerp(a, b, enter));
    take(Lerp(a, b, leave));
  }
  return extent;
}

// Calls `visit(row, first, end)` for each row of tiles that the quad may colour, with the columns from `first` to
// before `end`: where its triangles reach, or its box, with a pixel to spare on each side for the rasteriser's
// rounding.
template <class Visit>
void VisitTilesUnder(const Vertex* quad, const Rect& view, glm::ivec2 pixels, Visit visit) {
  constexpr int kTile = RepaintRegion::kTileSize;
  const Vec2 scale = Vec2(pixels) / view.Size();
  std::array<Vec2, 4> corners;
  Vec2 low(INFINITY), high(-INFINITY);
  for (size_t i = 0; i < 4; ++i) {
    corners[i] = (quad[i].position - view.min) * scale;
    low = glm::min(low, corners[i]);
    high = glm::max(high, corners[i]);
  }
  // Only a large tilted quad leaves much of its box untouched.
  const bool isUpright = corners[0].y == corners[1].y && corners[1].x == corners[2].x && corners[2].y == corners[3].y &&
                         corners[3].x == corners[0].x;
  const bool fillsItsBox = isUpright || glm::any(glm::lessThanEqual(high - low, Vec2(4 * kTile)));
  const int bottom = std::max(static_cast<int>(std::floor(low.y)) - 1, 0);
  const int top = std::min(static_cast<int>(std::ceil(high.y)) + 1, pixels.y);
  for (int row = bottom / kTile; row * kTile < top; ++row) {
    const Vec2 extent = fillsItsBox ? Vec2(low.x, high.x)
                                    : ExtentBetween(corners, static_cast<float>(row * kTile - 1),
                                                    static_cast<float>((row + 1) * kTile + 1));
    if (extent.x > extent.y) continue;
    const int first = std::max(static_cast<int>(std::floor(extent.x)) - 1, 0);
    const int end = std::min(static_cast<int>(std::ceil(extent.y)) + 1, pixels.x);
    if (first < end) visit(row, first / kTile, (end - 1) / kTile + 1);
  }
}

size_t TileIndex(glm::ivec2 tileCount, int x, int y) {
  return (static_cast<size_t>(y) * static_cast<size_t>(tileCount.x)) + static_cast<size_t>(x);
}

glm::ivec2 TileCount(glm::ivec2 pixels) {
  return (glm::max(pixels, 0) + RepaintRegion::kTileSize - 1) / RepaintRegion::kTileSize;
}

size_t TileTotal(glm::ivec2 pixels) {
  const glm::ivec2 count = TileCount(pixels);
  return static_cast<size_t>(count.x) * static_cast<size_t>(count.y);
}

PixelRect TileRect(glm::ivec2 pixels, int x, int y) {
  constexpr int kTile = RepaintRegion::kTileSize;
  return {glm::ivec2(x, y) * kTile, glm::min(glm::ivec2(x + 1, y + 1) * kTile, pixels)};
}

// Calls `visit(tile, quad, stencil, hidesTile)` for each tile that each quad may colour, in draw order, with the quad's
// index, its batch's stencil, and whether its cover holds all of the tile's pixels.
template <class Visit>
void VisitQuadsOfTiles(const DrawList& list, glm::ivec2 pixels, std::span<const PixelRect> covers, Visit visit) {
  const glm::ivec2 tileCount = TileCount(pixels);
  for (const DrawList::Batch& batch : list.batches) {
    for (uint32_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
      const PixelRect* cover = quad < covers.size() && covers[quad].Area() > 0 ? &covers[quad] : nullptr;
      VisitTilesUnder(&list.vertices[size_t{quad} * 4], list.view, pixels, [&](int row, int first, int end) {
        for (int x = first; x < end; ++x) {
          const bool hidesTile = cover != nullptr && cover->Contains(TileRect(pixels, x, row));
          visit(TileIndex(tileCount, x, row), quad, batch.stencil, hidesTile);
        }
      });
    }
  }
}

PixelRect Union(const PixelRect& a, const PixelRect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

// Joins the two rectangles whose union adds the least that is not already dirty, until few enough are left.
void MergeDownTo(std::vector<PixelRect>& rects, size_t most) {
  while (rects.size() > most) {
    size_t bestA = 0, bestB = 1;
    int64_t leastGrowth = INT64_MAX;
    for (size_t a = 0; a < rects.size(); ++a) {
      for (size_t b = a + 1; b < rects.size(); ++b) {
        const int64_t growth = Union(rects[a], rects[b]).Area() - rects[a].Area() - rects[b].Area();
        if (growth < leastGrowth) std::tie(bestA, bestB, leastGrowth) = std::tuple(a, b, growth);
      }
    }
    rects[bestA] = Union(rects[bestA], rects[bestB]);
    rects.erase(rects.begin() + static_cast<ptrdiff_t>(bestB));
  }
}

// The runs of dirty tiles along each row, stacked where a run lies exactly under one of the row below. As bands, each
// row is one run from its first dirty tile to its last.
std::vector<PixelRect> StackRuns(const std::vector<bool>& dirty, glm::ivec2 tileCount, bool asBands) {
  std::vector<PixelRect> rects;
  std::vector<size_t> below, here;
  for (int y = 0; y < tileCount.y; ++y) {
    here.clear();
    const auto isDirty = [&](int x) { return dirty[TileIndex(tileCount, x, y)]; };
    for (int x = 0; x < tileCount.x;) {
      if (!isDirty(x)) {
        ++x;
        continue;
      }
      int end = x + 1;
      while (end < tileCount.x && isDirty(end)) ++end;
      for (int next = end; asBands && next < tileCount.x; ++next) {
        if (isDirty(next)) end = next + 1;
      }
      const auto stacked = std::ranges::find_if(
          below, [&](size_t index) { return rects[index].min.x == x && rects[index].max.x == end; });
      if (stacked != below.end()) {
        ++rects[*stacked].max.y;
        here.push_back(*stacked);
      } else {
        here.push_back(rects.size());
        rects.push_back({{x, y}, {end, y + 1}});
      }
      x = end;
    }
    std::swap(below, here);
  }
  return rects;
}

}  // namespace

std::vector<PixelRect> RepaintRegion::Next(const DrawList& list, glm::ivec2 pixels, std::span<const PixelRect> covers) {
  const bool whole = tiles_.empty() || pixels != pixels_ || list.view != view_ || list.colorMatrix != colorMatrix_ ||
                     list.glyphAtlas != glyphAtlas_;
  pixels_ = pixels;
  tileCount_ = TileCount(pixels);
  view_ = list.view;
  colorMatrix_ = list.colorMatrix;
  glyphAtlas_ = list.glyphAtlas;
  std::vector<uint64_t> shown = std::exchange(tiles_, HashTiles(list, covers));
  if (tileCount_.x == 0 || tileCount_.y == 0) return {};
  if (whole) return {{{0, 0}, pixels}};

  std::vector<bool> dirty(tiles_.size());
  for (size_t i = 0; i < tiles_.size(); ++i) dirty[i] = tiles_[i] != shown[i];
  return Rectangles(dirty);
}

// A tile under a cover starts again from the cover, keeping only the masks drawn before it, for those still change
// what is drawn through them above it.
std::vector<uint64_t> RepaintRegion::HashTiles(const DrawList& list, std::span<const PixelRect> covers) const {
  const size_t tileCount = TileTotal(pixels_);
  std::vector<uint64_t> tiles(tileCount), masks(tileCount);
  uint32_t hashed = UINT32_MAX;
  uint64_t hash = 0;
  VisitQuadsOfTiles(list, pixels_, covers, [&](size_t tile, uint32_t quad, DrawList::Stencil stencil, bool hidesTile) {
    if (quad != hashed) hash = HashQuad(&list.vertices[size_t{quad} * 4], stencil), hashed = quad;
    if (hidesTile) tiles[tile] = kCovered;
    tiles[tile] = Mix(tiles[tile], hash);
    if (stencil == DrawList::Stencil::Write) masks[tile] = Mix(masks[tile], hash);
  });
  // The masks' hash is stirred, for alone it would cancel the tile's own where all the tile's quads are masks.
  for (size_t i = 0; i < tileCount; ++i) tiles[i] = Mix(tiles[i], Stir(kCovered, masks[i]));
  return tiles;
}

void RepaintRegion::TileQuads(const DrawList& list, glm::ivec2 pixels, std::span<const PixelRect> covers,
                              std::vector<std::vector<uint32_t>>& tiles) {
  const size_t tileCount = TileTotal(pixels);
  tiles.resize(tileCount);
  for (std::vector<uint32_t>& quads : tiles) quads.clear();
  std::vector<std::vector<uint32_t>> masks(tileCount);
  VisitQuadsOfTiles(list, pixels, covers, [&](size_t tile, uint32_t quad, DrawList::Stencil stencil, bool hidesTile) {
    if (hidesTile) tiles[tile] = masks[tile];
    tiles[tile].push_back(quad);
    if (stencil == DrawList::Stencil::Write) masks[tile].push_back(quad);
  });
}

std::vector<PixelRect> RepaintRegion::Rectangles(const std::vector<bool>& dirty) const {
  std::vector<PixelRect> rects = StackRuns(dirty, tileCount_, false);
  if (rects.size() > kMostBeforeBands) rects = StackRuns(dirty, tileCount_, true);
  MergeDownTo(rects, kMostRectangles);
  for (PixelRect& rect : rects) rect = {rect.min * kTileSize, glm::min(rect.max * kTileSize, pixels_)};
  if (Share(rects, pixels_) >= kNearlyAll) return {{{0, 0}, pixels_}};
  return rects;
}

double RepaintRegion::Share(const std::vector<PixelRect>& region, glm::ivec2 pixels) {
  int64_t painted = 0;
  for (const PixelRect& rect : region) painted += rect.Area();
  return static_cast<double>(painted) / static_cast<double>(std::max<int64_t>(int64_t{pixels.x} * pixels.y, 1));
}
