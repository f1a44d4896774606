#include "engine/render/FindCovers.h"

#include <array>
#include <cmath>
#include <optional>

#include "engine/render/Atlas.h"

namespace {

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
