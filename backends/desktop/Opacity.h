#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RepaintRegion.h"

struct Picture;

// Where an atlas page is opaque, counted in squares of kBlock texels, so that the part of a sprite that hides whatever
// lies under it is found at once.
class PageOpacity {
 public:
  static constexpr int kBlock = 8;

  explicit PageOpacity(const Picture& page);

  // The part of `uv` where sampling at any point, at the page's size or at half of it, reads only opaque texels: `uv`
  // less the bands along its sides that reach other texels, as a rounded panel less the depth of its corners. Empty
  // where no such part is found.
  Rect OpaqueInside(const Rect& uv) const;

 private:
  Rect Find(const Rect& uv) const;
  size_t Corner(int x, int y) const;
  // Of the blocks from `first` to `last`, both included, how many are not opaque all over.
  int SeeThroughIn(glm::ivec2 first, glm::ivec2 last) const;

  struct UvHash {
    size_t operator()(const Rect& uv) const;
  };
  // A sprite asks the same each frame.
  mutable std::unordered_map<Rect, Rect, UvHash> found_;

  int size_ = 0;
  int across_ = 0;               // block corners in a row
  std::vector<int> seeThrough_;  // of the blocks above and left of each corner
};

// What a page's opacity answers for the part `uv` of page `page`; empty where the page is not known.
using OpaqueInside = std::function<Rect(int page, const Rect& uv)>;

// For each quad of the list in a window of `pixels`, the pixels that it paints over whole: none unless it is an upright
// rectangle, solid, whose texture runs along its sides, and of it only where every sample is opaque, if that hides a
// tile. What it hides is all that lies under it, but the masks.
std::vector<PixelRect> FindCovers(const DrawList& list, glm::ivec2 pixels, const OpaqueInside& opaqueInside);
