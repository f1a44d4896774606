#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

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
