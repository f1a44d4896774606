#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "backends/desktop/Opacity.h"
#include "engine/render/DrawList.h"

// Keeps the atlas pages that the picture needs in the layers of one texture, so that mixing them costs no draw call,
// and the glyphs in another. A page is loaded when it is first drawn and gives way when the memory is needed.
class Textures {
 public:
  static constexpr int kMostPages = 64;

  Textures() = default;
  ~Textures();
  Textures(const Textures&) = delete;
  Textures& operator=(const Textures&) = delete;

  // Binds the pages to unit 0 and the glyphs to unit 1. `density` is screen pixels to a design pixel: a small window
  // gets the pages at half size. Answers each page's layer.
  std::vector<int> Prepare(const DrawList& list, float density);
  // The part of `uv` on the page where sampling reads only opaque texels, as PageOpacity tells; empty for a page not
  // yet loaded.
  Rect OpaqueInside(int page, const Rect& uv) const;

 private:
  struct Layer {
    int page = -1;
    uint64_t lastDrawn = 0;
  };

  void Allocate(int size, size_t layerCount);
  void Upload(int page, int layer);
  void RefreshGlyphs();

  std::map<int, PageOpacity> opacity_;  // of each page loaded at today's size
  unsigned pages_ = 0, glyphs_ = 0;
  int size_ = 0;
  std::vector<Layer> layers_;
  uint64_t drawCount_ = 0, glyphVersion_ = 0;
};
