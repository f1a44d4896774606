#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"

// Whole pixels of the window, counted from the lower left as OpenGL counts them; `max` lies just past the last one.
struct PixelRect {
  glm::ivec2 min{0}, max{0};

  int64_t Area() const { return int64_t{max.x - min.x} * (max.y - min.y); }
  bool Contains(const PixelRect& inner) const {
    return glm::all(glm::lessThanEqual(min, inner.min)) && glm::all(glm::lessThanEqual(inner.max, max));
  }
  // Whether the two share a pixel.
  bool Overlaps(const PixelRect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  // The pixels that both hold, where they overlap.
  PixelRect Intersection(const PixelRect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
  bool operator==(const PixelRect&) const = default;
};

// Which part of the window must be drawn again when the picture on show gives way to the next, so that a frame where
// little moves costs little. The window is cut into square tiles, and each tile keeps a hash of the quads that touch
// it in draw order: a quad that moved, changed, appeared, vanished or changed places dirties the tiles of its old and
// new bounds, and no others. A tile under an opaque quad counts from that quad up, and the masks drawn before it. A
// change that reaches every pixel (the view, the colour matrix, the window's size, the glyph atlas starting over)
// dirties the whole window. The dirty tiles are kept as a few rectangles, so that two small changes far apart do not
// repaint everything between them.
class RepaintRegion {
 public:
  static constexpr int kTileSize = 32;
  static constexpr size_t kMostRectangles = 16;

  // Takes `list` as the picture on show from now on, and answers where it differs from the one before; nothing when
  // the two look the same. The first picture is the whole window.
  // `covers` holds, for each quad, the pixels that it paints over whole, or none: a tile under a cover looks the same
  // whatever changes under it, but the masks.
  std::vector<PixelRect> Next(const DrawList& list, glm::ivec2 pixels, std::span<const PixelRect> covers = {});

  // For each tile, row by row from the lower left, the quads that decide how it looks, as indices into the list in draw
  // order: the masks drawn before the last quad that hides the tile whole, then that quad and all after it that reach
  // the tile. What `Next` compares, written out, for a check that compares it exactly. `tiles` is refilled, keeping
  // what it has room for.
  static void TileQuads(const DrawList& list, glm::ivec2 pixels, std::span<const PixelRect> covers,
                        std::vector<std::vector<uint32_t>>& tiles);

  // The share of the window's pixels that the rectangles cover, counting overlaps twice, as painting them does.
  static double Share(const std::vector<PixelRect>& region, glm::ivec2 pixels);

 private:
  std::vector<uint64_t> HashTiles(const DrawList& list, std::span<const PixelRect> covers) const;
  std::vector<PixelRect> Rectangles(const std::vector<bool>& dirty) const;

  glm::ivec2 pixels_{0}, tileCount_{0};
  Rect view_;
  ColorMatrix colorMatrix_{};
  uint64_t glyphAtlas_ = 0;
  std::vector<uint64_t> tiles_;
};
