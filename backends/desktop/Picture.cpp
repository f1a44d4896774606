/*
 * Loads pictures as four channels, writes them as PNG and halves them. Rows lie one after another
 * without padding, so a pixel's place follows from the width and the channel count.
 */
#include "backends/desktop/Picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/storage/Content.h"

Picture Picture::Load(const std::string& contentPath) {
  Picture picture;
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load(Content::Locate(contentPath).c_str(), &picture.size.x, &picture.size.y, nullptr, 4), stbi_image_free);
  if (!decoded) throw ContentError(contentPath + ": not a picture");
  picture.bytes.assign(decoded.get(), decoded.get() + ptrdiff_t{4} * picture.size.x * picture.size.y);
  return picture;
}

void Picture::SavePng(const std::filesystem::path& path) const {
  stbi_write_force_png_filter = 1;  // trying all five takes far longer and saves little
  if (stbi_write_png(path.c_str(), size.x, size.y, channels, bytes.data(), 0) == 0) {
    throw std::runtime_error(path.string() + ": cannot be written");
  }
}

Color Picture::At(glm::ivec2 pixel) const {
  // Needs three channels or more. Only an offset past the end throws; an x beyond the width lands
  // in a later row.
  const size_t first = (static_cast<size_t>(pixel.y) * size.x + pixel.x) * channels;
  return Color::Hex(bytes.at(first) << 16 | bytes.at(first + 1) << 8 | bytes.at(first + 2));
}

Picture Picture::Halved() const {
  Picture half{size / 2, channels};
  half.bytes.resize(bytes.size() / 4);
  const ptrdiff_t step = channels, row = size.x * step;
  uint8_t* out = half.bytes.data();
  for (ptrdiff_t y = 0; y < size.y; y += 2) {
    for (const uint8_t* in = bytes.data() + y * row, *end = in + row; in < end; in += 2 * step) {
      // Averages two by two pixels, so both sides must be even. Adding 2 rounds to the nearest: 1,
      // 1, 1 and 0 give 5 / 4 = 1, not 0.
      for (ptrdiff_t c = 0; c < step; ++c) *out++ = (in[c] + in[c + step] + in[c + row] + in[c + row + step] + 2) / 4;
    }
  }
  return half;
}
