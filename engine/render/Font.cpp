/*
 * Measures characters and rasterises them with FreeType into one shared atlas. Advance works from
 * the font's metrics alone and caches its answers. Shape picks one of three pixel sizes, looks the
 * glyph up, and on a miss has Rasterise take a spot from Reserve and copy the coverage there. When
 * Reserve starts the atlas over it also forgets the cached glyphs, so uvs handed out before that
 * no longer hold.
 */
#include "engine/render/Font.h"

#include <array>
#include <cmath>

#include <ft2build.h>

#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/core/Log.h"
#include "engine/storage/Content.h"

namespace {

// Clear pixels around a glyph, enough for the smaller copies of the atlas.
constexpr int kPadding = 4;

// A few sizes serve every label, so the atlas stays small.
int PixelsFor(float size) { return size <= 56 ? 48 : size <= 110 ? 88 : 160; }

// One count serves the versions and generations of every Font, so a new run cannot repeat a number
// from an earlier one.
uint64_t NextVersion() {
  static uint64_t count = 0;
  return ++count;
}

}  // namespace

struct Font::Faces {
  // Closing the library also closes the faces opened from it, so `byWeight` needs no cleanup.
  std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
  std::array<FT_Face, 2> byWeight{};

  Faces() {
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened) != 0) throw std::runtime_error("FreeType could not start");
    // Owned before any face is opened, so that a throw below still closes the library.
    library.reset(opened);
    for (const FontWeight weight : EnumValues<FontWeight>()) {
      const std::string path = fmt::format("fonts/Mplus2-{}.otf", EnumName(weight));
      if (FT_New_Face(opened, Content::Locate(path).c_str(), 0, &byWeight[Index(weight)]) != 0) {
        throw ContentError(path + ": not a font");
      }
    }
  }

  // Replaces the glyph with its outer border and frees the old one. The radius is in 64ths of a
  // pixel.
  void Grow(FT_Glyph& glyph, int pixels) const {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library.get(), &stroker);
    FT_Stroker_Set(stroker, FT_Fixed{pixels} * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1);
    FT_Stroker_Done(stroker);
  }
};

Font::Font() : faces_(std::make_unique<Faces>()) {}

Font::~Font() = default;

float Font::Advance(FontWeight weight, char32_t character, char32_t next) {
  // The weight takes bit 0, `next` the 32 bits above it, and `character` the rest, which is room
  // enough for any Unicode code point.
  const auto [entry, isNew] = advances_.try_emplace(uint64_t{character} << 33 | uint64_t{next} << 1 | Index(weight));
  if (isNew) {
    FT_Face face = faces_->byWeight[Index(weight)];
    const FT_UInt glyph = FT_Get_Char_Index(face, character);
    FT_Fixed advance = 0;
    FT_Vector kerning{};
    FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
    FT_Get_Kerning(face, glyph, FT_Get_Char_Index(face, next), FT_KERNING_UNSCALED, &kerning);
    // Both values are in font units: an advance of 600 with a kerning of -20, at 1000 units per
    // em, gives 0.58.
    entry->second = static_cast<float>(advance + kerning.x) / static_cast<float>(face->units_per_EM);
  }
  return entry->second;
}

Font::Glyph Font::Shape(FontWeight weight, char32_t character, float size, float outline) {
  // An excess of up to 0.4 pixels is rounded away: at 48 pixels an outline of 0.09 is 4.32 and
  // gives 4, while 0.1 is 4.8 and gives 5.
  const int pixels = PixelsFor(size),
            outlinePixels = static_cast<int>(std::ceil(outline * static_cast<float>(pixels) - 0.4f));
  const uint64_t key = uint64_t{character} << 32 | pixels << 16 | outlinePixels << 1 | Index(weight);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  const Glyph glyph = Rasterise(weight, character, pixels, outlinePixels);
  // Stored only after Rasterise returns, because Reserve may clear `glyphs_` on the way. Empty
  // glyphs are cached too.
  return glyphs_[key] = glyph;
}

Font::Glyph Font::Rasterise(FontWeight weight, char32_t character, int pixels, int outlinePixels) {
  FT_Face face = faces_->byWeight[Index(weight)];
  FT_Set_Pixel_Sizes(face, 0, pixels);
  FT_Glyph glyph = nullptr;
  if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING) != 0 || FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
  if (outlinePixels > 0) faces_->Grow(glyph, outlinePixels);
  const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
  // Ownership starts after the conversion, which on success frees the outline and puts a bitmap
  // glyph in its place.
  const std::unique_ptr<FT_GlyphRec_, decltype(&FT_Done_Glyph)> owner(glyph, FT_Done_Glyph);
  const auto* picture = reinterpret_cast<FT_BitmapGlyph>(glyph);
  if (!drawn || picture->bitmap.width == 0) return {};

  const glm::ivec2 size(picture->bitmap.width, picture->bitmap.rows), at = Reserve(size + 2 * kPadding) + kPadding;
  for (ptrdiff_t row = 0; row < size.y; ++row) {
    // `pitch` is the step from row to row in bytes and can differ from the width.
    std::copy_n(picture->bitmap.buffer + row * picture->bitmap.pitch, size.x,
                &atlas_[(at.y + row) * kAtlasSize + at.x]);
  }
  version_ = NextVersion();
  // The quad takes in a rim of the padding, so that its edge is filtered too.
  const Vec2 extent = size + 2, corner(picture->left - 1, picture->top - size.y - 1), uv(at.x - 1, at.y + size.y + 1);
  // The box counts y up from the baseline and the atlas counts down, so v starts below the glyph
  // and falls by its height.
  return {{corner / static_cast<float>(pixels), (corner + extent) / static_cast<float>(pixels)},
          {uv / float{kAtlasSize}, (uv + extent * Vec2(1, -1)) / float{kAtlasSize}}};
}

// Fills the atlas shelf by shelf. A full one starts over: labels ask for their glyphs each time they are drawn.
glm::ivec2 Font::Reserve(glm::ivec2 size) {
  // The next shelf starts under the tallest glyph of this one: y 100 with a height of 60 gives
  // 160. This precedes the check for a full atlas, which needs the new y.
  if (cursor_.x + size.x > kAtlasSize) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
  if (atlas_.empty() || cursor_.y + size.y > kAtlasSize) {
    atlas_.assign(size_t{kAtlasSize} * kAtlasSize, 0);
    glyphs_.clear();
    generation_ = NextVersion();
    cursor_ = {0, 0};
    shelfHeight_ = 0;
  }
  shelfHeight_ = std::max(shelfHeight_, size.y);
  return std::exchange(cursor_, {cursor_.x + size.x, cursor_.y});
}
