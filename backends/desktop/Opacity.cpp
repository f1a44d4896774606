#include "backends/desktop/Opacity.h"

#include <array>
#include <cmath>
#include <optional>

#include "backends/desktop/Picture.h"
#include "engine/render/Atlas.h"

namespace {

// A sample reads the texels beside it, and at half size those are two of the full size's across.
constexpr float kReach = 4;

// Whether consecutive corners differ in just one of x and y, as those of an upright rectangle do.
bool IsUpright(const std::array<Vec2, 4>& corners) {
  for (size_t i = 0; i < 4; ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % 4];
    if ((a.x == b.x) == (a.y == b.y)) return false;
  }
  return true;
}

// Where the texels of `part` land in the window, on an upright quad whose corners show `at`: none if the quad's texture
// does not run along its sides, or if `part` is empty. Along a side that shows one row of texels, all of it.
std::optional<Rect> PlaceOnQuad(const DrawList::Vertex* corners, const std::array<Vec2, 4>& at, const Rect& part) {
  if (glm::any(glm::greaterThanEqual(part.min, part.max))) return std::nullopt;
  const Vec2 uv0 = corners[0].uv, uv2 = corners[2].uv;
  const auto place = [&](Vec2 uv) {
    Vec2 spot;
    for (int axis = 0; axis < 2; ++axis) {
      const float span = uv2[axis] - uv0[axis];
      spot[axis] =
          span == 0 ? at[0][axis] : at[0][axis] + ((uv[axis] - uv0[axis]) / span * (at[2][axis] - at[0][axis]));
    }
    return spot;
  };
  constexpr float kNear = 1.0f / 64;
  for (const size_t corner : {1, 3}) {
    for (int axis = 0; axis < 2; ++axis) {
      const bool isOneRow = uv0[axis] == uv2[axis] && corners[corner].uv[axis] == uv0[axis];
      if (!isOneRow && std::abs(place(corners[corner].uv)[axis] - at[corner][axis]) > kNear) return std::nullopt;
    }
  }
  Rect placed{glm::min(place(part.min), place(part.max)), glm::max(place(part.min), place(part.max))};
  for (int axis = 0; axis < 2; ++axis) {
    if (uv0[axis] == uv2[axis]) {
      placed.min[axis] = std::min(at[0][axis], at[2][axis]);
      placed.max[axis] = std::max(at[0][axis], at[2][axis]);
    }
  }
  return placed;
}

std::optional<PixelRect> CoverOf(const DrawList& list, uint32_t quad, glm::ivec2 pixels,
                                 const OpaqueInside& opaqueInside) {
  const DrawList::Vertex* corners = &list.vertices[size_t{quad} * 4];
  for (size_t i = 0; i < 4; ++i) {
    if (corners[i].color[3] != 255) return std::nullopt;
  }
  const Vec2 scale = Vec2(pixels) / list.view.Size();
  std::array<Vec2, 4> at;
  for (size_t i = 0; i < 4; ++i) at[i] = (corners[i].position - list.view.min) * scale;
  Rect shown{glm::min(at[0], at[2]), glm::max(at[0], at[2])};
  // Of a quad too small to hide a tile, the page need not be asked.
  const bool isLarge = glm::all(glm::greaterThanEqual(shown.Size(), Vec2(RepaintRegion::kTileSize + 2)));
  if (!isLarge || !IsUpright(at)) return std::nullopt;
  Rect uv{Vec2(INFINITY), Vec2(-INFINITY)};
  for (size_t i = 0; i < 4; ++i) uv = {glm::min(uv.min, corners[i].uv), glm::max(uv.max, corners[i].uv)};
  const int page = corners[0].page;
  const bool isFlat = page == Atlas::kWhitePage && uv.min == Vec2(0) && uv.max == Vec2(0);
  if (!isFlat) {
    if (page < 0) return std::nullopt;
    const std::optional<Rect> opaque = PlaceOnQuad(corners, at, opaqueInside(page, uv));
    if (!opaque) return std::nullopt;
    shown = *opaque;
  }
  // A pixel to spare on each side for the rasteriser's rounding.
  const Vec2 least(-1), most = Vec2(pixels) + 1.0f;
  const PixelRect inside{glm::ivec2(glm::ceil(glm::clamp(shown.min, least, most))) + 1,
                         glm::ivec2(glm::floor(glm::clamp(shown.max, least, most))) - 1};
  if (glm::any(glm::lessThan(inside.max - inside.min, glm::ivec2(RepaintRegion::kTileSize)))) return std::nullopt;
  return inside;
}

}  // namespace

PageOpacity::PageOpacity(const Picture& page) : size_(page.size.x) {
  const glm::ivec2 blocks = page.size / kBlock;
  across_ = blocks.x + 1;
  seeThrough_.assign(Corner(0, blocks.y + 1), 0);
  const auto at = [&](int x, int y) -> int& { return seeThrough_[Corner(x, y)]; };
  for (int y = 0; y < blocks.y; ++y) {
    for (int x = 0; x < blocks.x; ++x) {
      bool isSeeThrough = page.channels != 4;
      for (int row = y * kBlock; row < (y + 1) * kBlock && !isSeeThrough; ++row) {
        const uint8_t* texel = &page.bytes[static_cast<size_t>((row * page.size.x) + (x * kBlock)) * 4];
        for (int i = 0; i < kBlock; ++i) isSeeThrough = isSeeThrough || texel[(i * 4) + 3] != 255;
      }
      at(x + 1, y + 1) = at(x, y + 1) + at(x + 1, y) - at(x, y) + (isSeeThrough ? 1 : 0);
    }
  }
}

size_t PageOpacity::Corner(int x, int y) const {
  return (static_cast<size_t>(y) * static_cast<size_t>(across_)) + static_cast<size_t>(x);
}

int PageOpacity::SeeThroughIn(glm::ivec2 first, glm::ivec2 last) const {
  const auto at = [&](int x, int y) { return seeThrough_[Corner(x, y)]; };
  return at(last.x + 1, last.y + 1) - at(first.x, last.y + 1) - at(last.x + 1, first.y) + at(first.x, first.y);
}

Rect PageOpacity::OpaqueInside(const Rect& uv) const {
  const auto known = found_.find(uv);
  if (known != found_.end()) return known->second;
  return found_.emplace(uv, Find(uv)).first->second;
}

size_t PageOpacity::UvHash::operator()(const Rect& uv) const {
  size_t hash = 0;
  for (const float value : {uv.min.x, uv.min.y, uv.max.x, uv.max.y}) {
    hash = (hash * 0x9E3779B97F4A7C15) ^ std::hash<float>{}(value);
  }
  return hash;
}

// The sides of the blocks that sampling `uv` reaches move inwards, each while a block along it is not opaque, until
// all that is left is opaque.
Rect PageOpacity::Find(const Rect& uv) const {
  const Rect none{uv.min, uv.min};
  if (size_ < kBlock) return none;
  const float size = static_cast<float>(size_);
  // Sampling beyond the page's edge reads the edge's texels.
  const Vec2 low = glm::clamp((uv.min * size) - kReach, Vec2(0), Vec2(size - 1));
  const Vec2 high = glm::clamp((uv.max * size) + kReach, Vec2(1), Vec2(size));
  glm::ivec2 first = glm::ivec2(low) / kBlock, last = (glm::ivec2(glm::ceil(high)) - 1) / kBlock;
  const glm::ivec2 reachedFirst = first, reachedLast = last;
  while (glm::all(glm::lessThanEqual(first, last)) && SeeThroughIn(first, last) > 0) {
    const glm::ivec2 was = first, wasLast = last;
    if (SeeThroughIn(was, {wasLast.x, was.y}) > 0) ++first.y;
    if (SeeThroughIn({was.x, wasLast.y}, wasLast) > 0) --last.y;
    if (SeeThroughIn(was, {was.x, wasLast.y}) > 0) ++first.x;
    if (SeeThroughIn({wasLast.x, was.y}, wasLast) > 0) --last.x;
    if (first == was && last == wasLast) return none;  // a hole inside
  }
  if (!glm::all(glm::lessThanEqual(first, last))) return none;
  // A side that moved stops where sampling no longer reaches the first block that it left.
  Rect inside = uv;
  for (int axis = 0; axis < 2; ++axis) {
    if (first[axis] != reachedFirst[axis])
      inside.min[axis] = (static_cast<float>(first[axis] * kBlock) + kReach) / size;
    if (last[axis] != reachedLast[axis]) {
      inside.max[axis] = (static_cast<float>((last[axis] + 1) * kBlock) - kReach) / size;
    }
  }
  if (glm::any(glm::greaterThanEqual(inside.min, inside.max))) return none;
  return inside;
}

// Only a batch that leaves the masks alone paints its quads whole.
std::vector<PixelRect> FindCovers(const DrawList& list, glm::ivec2 pixels, const OpaqueInside& opaqueInside) {
  std::vector<PixelRect> covers(list.vertices.size() / 4);
  for (const DrawList::Batch& batch : list.batches) {
    if (batch.stencil != DrawList::Stencil::Ignore) continue;
    for (uint32_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
      if (const std::optional<PixelRect> cover = CoverOf(list, quad, pixels, opaqueInside)) covers[quad] = *cover;
    }
  }
  return covers;
}
