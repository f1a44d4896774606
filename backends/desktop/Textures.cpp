/*
 * Decides before each drawing which atlas pages sit in texture memory, and keeps the glyph texture
 * up to date. Prepare gathers the pages the quads use, picks a page size, reallocates the array if
 * it no longer suits, keeps pages that already have a layer and uploads the rest over the layers
 * drawn longest ago. Upload also records where a page is opaque, and OpaqueInside answers from
 * that record. The OpenGL calls, those of the destructor included, need their context current.
 */
#include "backends/desktop/Textures.h"

#include <bitset>

#include <GLES3/gl3.h>

#include "backends/desktop/Picture.h"
#include "engine/core/Runtime.h"
#include "engine/render/Atlas.h"
#include "engine/render/Font.h"
#include "engine/storage/Content.h"

namespace {

constexpr int kLevels = 2;
constexpr size_t kBudgetBytes = 200 << 20;
constexpr float kHalfSizeUpTo = 0.6f;

void SetFiltering(GLenum target) {
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Without a graphics card the textures lie in the game's own memory, where full-size pages would double it.
bool IsSoftware() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

}  // namespace

Rect Textures::OpaqueInside(int page, const Rect& uv) const {
  const auto found = opacity_.find(page);
  return found == opacity_.end() ? Rect{uv.min, uv.min} : found->second.OpaqueInside(uv);
}

Textures::~Textures() {
  glDeleteTextures(1, &pages_);
  glDeleteTextures(1, &glyphs_);
}

std::vector<int> Textures::Prepare(const DrawList& list, float density) {
  std::bitset<kMostPages> needed;
  for (size_t i = 0; i < list.vertices.size(); i += 4) {
    if (list.vertices[i].page >= 0) needed.set(list.vertices[i].page);
  }
  // Goes first because it leaves unit 1 active, while the page calls below must work on unit 0.
  RefreshGlyphs();

  glActiveTexture(GL_TEXTURE0);
  const int size = density <= kHalfSizeUpTo || IsSoftware() ? Atlas::kPageSize / 2 : Atlas::kPageSize;
  if (size != size_ || needed.count() > layers_.size()) {
    // A texel takes four bytes, plus one for its share of the half-size second level, hence the 5.
    // At 2048 texels a side a page costs 20 MiB, so the budget holds ten.
    const size_t affordable = std::min<size_t>(kBudgetBytes / (size_t{5} * size * size), PerRun<Atlas>().PageCount());
    // The pages needed now win over the budget, since each must have a layer.
    Allocate(size, std::max(needed.count(), affordable));
  }
  glBindTexture(GL_TEXTURE_2D_ARRAY, pages_);

  ++drawCount_;
  std::vector<int> layerOfPage(kMostPages);
  const auto claim = [&](int page, Layer& layer) {
    layer = {page, drawCount_};
    layerOfPage[page] = static_cast<int>(&layer - layers_.data());
    needed.reset(page);
  };
  // Pages already in place are claimed before any upload. That gives them the newest lastDrawn, so
  // the search for the oldest layer below passes them over.
  for (Layer& layer : layers_) {
    if (layer.page >= 0 && needed[layer.page]) claim(layer.page, layer);
  }
  for (int page = 0; needed.any(); ++page) {
    if (!needed[page]) continue;
    claim(page, *std::ranges::min_element(layers_, {}, &Layer::lastDrawn));
    Upload(page, layerOfPage[page]);
  }
  return layerOfPage;
}

void Textures::Allocate(int size, size_t layerCount) {
  glDeleteTextures(1, &pages_);
  glFinish();  // lets the old texture go before the new one comes
  glGenTextures(1, &pages_);
  glBindTexture(GL_TEXTURE_2D_ARRAY, pages_);
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, kLevels, GL_RGBA8, size, size, static_cast<GLsizei>(layerCount));
  SetFiltering(GL_TEXTURE_2D_ARRAY);
  size_ = size;
  layers_.assign(layerCount, {});
  // The new layers are empty, so the needed pages are uploaded and measured afresh.
  opacity_.clear();
}

void Textures::Upload(int page, int layer) {
  const Atlas::Page& files = PerRun<Atlas>().PageAt(page);
  const std::string& path = size_ == Atlas::kPageSize ? files.picture : files.half;
  Picture picture = Picture::Load(path);
  if (picture.size != glm::ivec2(size_)) throw ContentError(path + ": not an atlas page");
  opacity_.insert_or_assign(page, PageOpacity(picture));
  for (int level = 0; level < kLevels; ++level) {
    // Halving by hand touches this layer alone, where glGenerateMipmap would rebuild the whole
    // array.
    if (level > 0) picture = picture.Halved();
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, layer, picture.size.x, picture.size.y, 1, GL_RGBA,
                    GL_UNSIGNED_BYTE, picture.bytes.data());
  }
}

void Textures::RefreshGlyphs() {
  const Font& font = PerRun<Font>();
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, glyphs_);
  // While the font has no glyphs the recorded version stays as it is. Otherwise the exchange
  // stores the new version and compares the old one, so an unchanged font costs only the bind.
  if (font.Atlas().empty() || std::exchange(glyphVersion_, font.Version()) == font.Version()) return;
  if (glyphs_ == 0) {
    glGenTextures(1, &glyphs_);
    glBindTexture(GL_TEXTURE_2D, glyphs_);
    glTexStorage2D(GL_TEXTURE_2D, 3, GL_R8, Font::kAtlasSize, Font::kAtlasSize);
    SetFiltering(GL_TEXTURE_2D);
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Font::kAtlasSize, Font::kAtlasSize, GL_RED, GL_UNSIGNED_BYTE,
                  font.Atlas().data());
  glGenerateMipmap(GL_TEXTURE_2D);
}
