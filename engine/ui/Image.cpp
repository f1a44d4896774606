#include "engine/ui/Image.h"

#include <cmath>
#include <numbers>

#include "engine/render/Painter.h"

namespace {

Rect FitInside(const Rect& rect, Vec2 proportions) {
  const Vec2 scales = rect.Size() / proportions;
  return Rect::Around(rect.Centre(), proportions * std::min(scales.x, scales.y));
}

Vec2 PointIn(const Rect& rect, Vec2 fraction) { return rect.min + rect.Size() * fraction; }

Rect LowerLeftPart(const Rect& rect, Vec2 fraction) { return {rect.min, PointIn(rect, fraction)}; }

// Where a clock's hand meets the edge of the unit square after that many turns.
Vec2 EdgePoint(float turns) {
  const float angle = turns * 2 * std::numbers::pi_v<float>;
  const Vec2 hand(std::sin(angle), std::cos(angle));
  return 0.5f + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

// One quad for each quarter: the centre, the quarter's end, its corner and its start.
void DrawPie(Painter& painter, Sprite sprite, const Rect& rect, Color color, float turns) {
  for (int quarter = 0; quarter < 4; ++quarter) {
    const float start = static_cast<float>(quarter) / 4;
    if (start >= turns) return;
    const std::array<Vec2, 4> fractions{Vec2(0.5f), EdgePoint(std::min(start + 0.25f, turns)),
                                        EdgePoint(std::min(start + 0.125f, turns)), EdgePoint(start)};
    std::array<Vec2, 4> corners, uvs;
    for (size_t i = 0; i < 4; ++i) {
      corners[i] = PointIn(rect, fractions[i]);
      uvs[i] = PointIn(sprite->uv, fractions[i]);
    }
    painter.Quad(sprite->page, corners, uvs, color);
  }
}

}  // namespace

void Image::Draw(Painter& painter) const {
  const float amount = Clamp01(fillAmount);
  Rect rect = Object()->LocalRect();
  if (!sprite || color.a <= 0 || amount <= 0 || !painter.Sees(rect)) return;
  if (mode == Mode::KeepAspect) rect = FitInside(rect, sprite->size);
  if (fill == Fill::Radial && amount < 1) return DrawPie(painter, sprite, rect, color, amount);

  const Vec2 shown = fill == Fill::Vertical ? Vec2(1, amount) : Vec2(amount, 1);
  rect = LowerLeftPart(rect, shown);
  if (mode == Mode::Tiled) {
    painter.Tiled(sprite, rect, color, pixelSize, tileOffset);
  } else if (mode == Mode::Stretch && sprite->borderMin + sprite->borderMax != Vec2(0)) {
    painter.NineSlice(sprite, rect, color, pixelSize);
  } else {
    painter.Quad(sprite->page, rect, LowerLeftPart(sprite->uv, shown), color);
  }
}
