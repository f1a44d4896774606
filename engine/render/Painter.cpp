/*
 * Turns shapes in an object's space into world quads at the end of the DrawList's last batch,
 * which must exist. The shape methods all end in Quad, which applies alpha and transform, drops
 * what cannot be seen, and appends the rest, cut first if it crosses `worldClip`. Positions and
 * uvs are matched by index, so both must go round the quad in the same order.
 */
#include "engine/render/Painter.h"

#include <cmath>

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"

namespace {

using Corners = std::array<Vec2, 4>;

Corners CornersOf(const Rect& r) { return {r.min, Vec2(r.max.x, r.min.y), r.max, Vec2(r.min.x, r.max.y)}; }

// 1 gives 255 and 0.5 gives 127. FindCovers takes only quads whose alpha byte is 255, which needs
// about 0.9981 or more.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255.49f); }

bool IsUpright(const Corners& c) {
  return c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x;
}

// The same part of `to` as `part` is of `from`.
Rect Remap(const Rect& part, const Rect& from, const Rect& to) {
  // `from` must have some extent on both axes, or this divides by zero.
  const Vec2 ratio = to.Size() / from.Size();
  return {to.min + (part.min - from.min) * ratio, to.min + (part.max - from.min) * ratio};
}

struct Corner {
  Vec2 position, uv;
};

// What lies on the inner side of one edge of a clip: where `sign * (position[axis] - limit)` is not negative.
std::vector<Corner> CutPolygon(const std::vector<Corner>& polygon, int axis, float limit, float sign) {
  std::vector<Corner> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Corner &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
    const float toA = sign * (a.position[axis] - limit), toB = sign * (b.position[axis] - limit);
    if (toA >= 0) kept.push_back(a);
    if ((toA >= 0) == (toB >= 0)) continue;
    // The ends lie on opposite sides here, so the divisor is not zero. Distances of 1 and -3 put
    // the crossing at t = 0.25.
    const float t = toA / (toA - toB);
    kept.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t)});
  }
  return kept;
}

void Append(DrawList& list, int page, const Corners& positions, const Corners& uvs, Color color) {
  const std::array bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  for (size_t i = 0; i < 4; ++i) list.vertices.push_back({positions[i], uvs[i], bytes, page});
  ++list.batches.back().quadCount;
}

// Clipping here, and not with a scissor, keeps a screen full of scroll views in one draw call.
void AppendClipped(DrawList& list, int page, const Corners& positions, const Corners& uvs, Color color,
                   const Rect& clip) {
  if (IsUpright(positions)) {
    const Rect whole{positions[0], positions[2]};
    // A quad from x 0 to 4 with u from 0 to 1, clipped to 1 to 3, keeps u from 0.25 to 0.75. A
    // mirrored quad works too, since the sizes in Remap keep their sign.
    const Rect cut{glm::clamp(whole.min, clip.min, clip.max), glm::clamp(whole.max, clip.min, clip.max)};
    return Append(list, page, CornersOf(cut), CornersOf(Remap(cut, whole, {uvs[0], uvs[2]})), color);
  }
  std::vector<Corner> polygon;
  for (size_t i = 0; i < 4; ++i) polygon.push_back({positions[i], uvs[i]});
  for (const int axis : {0, 1})
    polygon = CutPolygon(CutPolygon(polygon, axis, clip.min[axis], 1), axis, clip.max[axis], -1);
  // Fans out from corner 0, two triangles a quad. Five corners give 0 1 2 3 and 0 3 4 4, where the
  // repeated corner makes the last triangle empty. Fewer than three give nothing.
  for (size_t i = 1; i + 1 < polygon.size(); i += 2) {
    const Corner &a = polygon[0], &b = polygon[i], &c = polygon[i + 1],
                 &d = polygon[std::min(i + 2, polygon.size() - 1)];
    Append(list, page, {a.position, b.position, c.position, d.position}, {a.uv, b.uv, c.uv, d.uv}, color);
  }
}

}  // namespace

bool Painter::Sees(const Rect& rect) const { return toWorld.Bounds(rect).Overlaps(worldClip); }

void Painter::Quad(int page, const Corners& corners, const Corners& uvs, Color color) {
  color.a *= alpha;
  if (color.a <= 0) return;
  Corners world;
  Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
  for (size_t i = 0; i < 4; ++i) {
    world[i] = toWorld.Apply(corners[i]);
    bounds = {glm::min(bounds.min, world[i]), glm::max(bounds.max, world[i])};
  }
  // Flat quads go as well, which keeps the division in Remap valid for the clipped path.
  if (!bounds.Overlaps(worldClip) || bounds.Size().x <= 0 || bounds.Size().y <= 0) return;
  if (worldClip.Contains(bounds.min) && worldClip.Contains(bounds.max)) return Append(*list, page, world, uvs, color);
  AppendClipped(*list, page, world, uvs, color, worldClip);
}

void Painter::Quad(int page, const Rect& rect, const Rect& uv, Color color) {
  Quad(page, CornersOf(rect), CornersOf(uv), color);
}

void Painter::NineSlice(Sprite sprite, const Rect& rect, Color color, float pixelSize) {
  const Vec2 borders = sprite->borderMin + sprite->borderMax;
  if (borders == Vec2(0)) return Quad(sprite->page, rect, sprite->uv, color);
  if (!Sees(rect)) return;
  // The borders give way when the rectangle is too small for them.
  const Vec2 scale = glm::min(Vec2(pixelSize), rect.Size() / glm::max(borders, 1.0f));
  const Vec2 uvPerPixel = sprite->uv.Size() / sprite->size;
  // Two borders of 40 at a pixel size of 1 in a rectangle 60 wide scale by 60/80 to 30 each; the
  // middle column is then flat, and Quad drops it.
  const Corners at{rect.min, rect.min + sprite->borderMin * scale, rect.max - sprite->borderMax * scale, rect.max};
  const Corners uv{sprite->uv.min, sprite->uv.min + sprite->borderMin * uvPerPixel,
                   sprite->uv.max - sprite->borderMax * uvPerPixel, sprite->uv.max};
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      Quad(sprite->page, Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
           Rect{{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, color);
    }
  }
}

void Painter::Tiled(Sprite sprite, const Rect& rect, Color color, float pixelSize, Vec2 offset) {
  if (!Sees(rect)) return;
  // The lower left of one tile. With no offset a tile sits centred in the rectangle; only the
  // fraction counts, so 1.25 shifts by a quarter tile just as 0.25 does.
  const Vec2 tile = sprite->size * pixelSize, origin = rect.Centre() - tile * (0.5f - glm::fract(offset));
  // The clip is brought into the object's space so that only tiles near the view are visited,
  // however large the rectangle.
  const Rect seen = rect.Intersection(toWorld.Inverse().Bounds(worldClip));
  // `last` is exclusive: from 0.3 to 2.1 tiles gives 0 to 3, so tiles 0, 1 and 2.
  const glm::ivec2 first = glm::floor((seen.min - origin) / tile), last = glm::ceil((seen.max - origin) / tile);
  for (int y = first.y; y < last.y; ++y) {
    for (int x = first.x; x < last.x; ++x) {
      const Rect whole{origin + Vec2(x, y) * tile, origin + Vec2(x + 1, y + 1) * tile}, cut = whole.Intersection(rect);
      Quad(sprite->page, cut, Remap(cut, whole, sprite->uv), color);
    }
  }
}

void Painter::Band(Vec2 from, Vec2 to, float fromWidth, float toWidth, Color color) {
  // A zero length has no direction to normalise.
  if (from == to) return;
  const Vec2 along = glm::normalize(to - from), side = Vec2(-along.y, along.x) / 2.0f;
  // u stays 0 while v runs from -1 to 1 across the band, a slice through the white disc's middle,
  // so the long sides are smooth and the ends are cut straight.
  Quad(Atlas::kWhitePage, {from - side * fromWidth, to - side * toWidth, to + side * toWidth, from + side * fromWidth},
       CornersOf({{0, -1}, {0, 1}}), color);
}

void Painter::Disc(Vec2 centre, float diameter, Color color) {
  // The uvs span the disc's full diameter, so the quad's corners fall outside its radius of 1.
  Quad(Atlas::kWhitePage, Rect::Around(centre, Vec2(diameter)), {Vec2(-1), Vec2(1)}, color);
}
