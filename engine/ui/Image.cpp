/*
 * Draws a sprite in its object's rectangle: fits the rectangle to the picture if asked, shortens
 * it by the fill amount, then paints it as tiles, nine slices or one quad.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"

namespace {

Rect FitInside(const Rect& rect, Vec2 proportions) {
  const Vec2 scales = rect.Size() / proportions;
  // The smaller scale lets both sides fit: a 100 by 50 picture in a 200 by 200 rectangle has
  // scales 2 and 4 and becomes 200 by 100.
  return Rect::Around(rect.Centre(), proportions * std::min(scales.x, scales.y));
}

// That fraction of its width, from the left.
Rect LeftPart(const Rect& rect, float fraction) { return {rect.min, rect.min + rect.Size() * Vec2(fraction, 1)}; }

}  // namespace

void Image::Draw(Painter& painter) const {
  const float amount = Clamp01(fillAmount);
  Rect rect = Object()->LocalRect();
  if (!sprite || color.a <= 0 || amount <= 0 || !painter.Sees(rect)) return;
  if (mode == Mode::KeepAspect) rect = FitInside(rect, sprite->size);
  rect = LeftPart(rect, amount);
  if (mode == Mode::Tiled) {
    painter.Tiled(sprite, rect, color, pixelSize, tileOffset);
  } else if (mode == Mode::Stretch && sprite->borderMin + sprite->borderMax != Vec2(0)) {
    painter.NineSlice(sprite, rect, color, pixelSize);
  } else {
    painter.Quad(sprite->page, rect, LeftPart(sprite->uv, amount), color);
  }
}
