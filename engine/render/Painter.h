#pragma once

#include <array>

#include "engine/render/Sprite.h"

struct DrawList;

// The atlas page that holds the glyphs.
inline constexpr int kGlyphPage = -1;

// What a drawable draws with. It takes the object's own space, and applies placement, group alpha and clipping.
class Painter {
 public:
  // Corners anticlockwise from the lower left.
  void Quad(int page, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, Color color);
  void Quad(int page, const Rect& rect, const Rect& uv, Color color);
  // `pixelSize` is the length of one of the sprite's design pixels in the object's space.
  void NineSlice(Sprite sprite, const Rect& rect, Color color, float pixelSize = 1);
  // One tile is centred on `rect`, and `offset` moves the pattern by that many tiles.
  void Tiled(Sprite sprite, const Rect& rect, Color color, float pixelSize = 1, Vec2 offset = {});

  // Flat colour.
  void Band(Vec2 from, Vec2 to, float fromWidth, float toWidth, Color color);
  void Disc(Vec2 centre, float diameter, Color color);

  // Whether anything inside `rect` could be seen.
  bool Sees(const Rect& rect) const;

  DrawList* list = nullptr;
  Affine toWorld;
  Rect worldClip;
  float alpha = 1;
};
