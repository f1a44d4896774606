#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

enum class FontWeight { Black, Bold };

// The two fonts, and an atlas of the glyphs drawn so far. Reach it with PerRun<Font>(). All measures are in ems, from
// the pen on the baseline. Measuring is cheap and draws nothing, so a run without pictures never rasterises.
class Font {
 public:
  static constexpr float kCapHeight = 0.73f;
  static constexpr int kAtlasSize = 2048;

  // A quad on kGlyphPage. A space has an empty box.
  struct Glyph {
    Rect box, uv;
  };

  Font();
  ~Font();

  // How far the pen moves past `character`, with its kerning against `next`.
  float Advance(FontWeight weight, char32_t character, char32_t next = 0);
  // `size` is the em in design pixels and picks the sharpness. With an `outline` (in ems) the glyph is grown by that
  // much: draw those first, in the outline's colour, then the plain ones.
  Glyph Shape(FontWeight weight, char32_t character, float size, float outline = 0);

  // One byte of coverage a pixel, top row first; empty until a glyph has been shaped.
  const std::vector<uint8_t>& Atlas() const { return atlas_; }
  // Changes whenever the atlas does, and differs from run to run.
  uint64_t Version() const { return version_; }
  // Changes whenever the atlas starts over, when a glyph may move under a quad that stays the same; differs from run to
  // run too.
  uint64_t Generation() const { return generation_; }

 private:
  struct Faces;
  Glyph Rasterise(FontWeight weight, char32_t character, int pixels, int outlinePixels);
  glm::ivec2 Reserve(glm::ivec2 size);

  std::unique_ptr<Faces> faces_;
  std::unordered_map<uint64_t, float> advances_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::vector<uint8_t> atlas_;
  glm::ivec2 cursor_{0};
  int shelfHeight_ = 0;
  uint64_t version_ = 0, generation_ = 0;
};
