#include "engine/ui/TextLayout.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/render/Painter.h"

namespace {

constexpr float kLinePitch = 1.24f;
constexpr float kShrinkStep = 0.96f;
// Absorbs the rounding in a box that was fitted to this very text.
constexpr float kSlack = 0.05f;
// The outline is drawn once more this much of its width lower, as the thick lower edge of a sticker.
constexpr float kOutlineDrop = 0.55f;

// The share of the spare room that lies left of, or above, the text.
template <class Placement>
float Share(Placement placement) {
  return static_cast<float>(placement) / 2;
}

}  // namespace

TextLayout::TextLayout(std::string text, const TextStyle& style, Vec2 box)
    : text_(std::move(text)), style_(style), box_(box), letters_(ParseRichText(text_)), size_(style.size) {
  for (size_t i = 0; i < letters_.size(); ++i) {
    const char32_t next = i + 1 < letters_.size() ? letters_[i + 1].character : 0;
    advances_.push_back(PerRun<Font>().Advance(Weight(), letters_[i].character, next));
  }
  const float smallest = std::max(1.0f, style.size * style.minScale);
  for (BreakLines(); !Fits() && size_ > smallest; BreakLines()) size_ = std::max(smallest, size_ * kShrinkStep);
  if (style.wraps && style.align == TextAlign::Centre) EvenOutLines();
}

bool TextLayout::Fits() const {
  const Vec2 size = Size() - kSlack;
  return (box_.x <= 0 || size.x <= box_.x) && (box_.y <= 0 || size.y <= box_.y);
}

Rect TextLayout::Bounds(const Rect& rect) const {
  const float left = rect.min.x + (rect.Size().x - Size().x) * Share(style_.align);
  const float top = rect.max.y - (rect.Size().y - Size().y) * Share(style_.anchor);
  return {{left, top - Size().y}, {left + Size().x, top}};
}

void TextLayout::BreakLines() {
  BreakLinesAt(style_.wraps && box_.x > 0 ? (box_.x + kSlack / 2) / size_ - 2 * OutlineEms() : INFINITY);
}

// Narrows the text for as long as that costs no line, so that the last is not left with a lone word.
void TextLayout::EvenOutLines() {
  constexpr float kHair = 0.01f;
  const size_t count = lines_.size();
  if (count < 2) return;
  float widest = 0;
  do {
    widest = ems_.x;
    BreakLinesAt(widest - 2 * OutlineEms() - kHair);
  } while (lines_.size() == count && ems_.x < widest);
  BreakLinesAt(widest - 2 * OutlineEms() + kHair);
}

void TextLayout::BreakLinesAt(float room) {
  const float rim = 2 * OutlineEms();
  lines_.clear();
  ems_ = {};
  for (size_t first = 0; first < letters_.size(); first = lines_.back().end + 1) {
    lines_.push_back(LineFrom(first, room));
    ems_ = {std::max(ems_.x, lines_.back().width + rim), 1 + kLinePitch * static_cast<float>(lines_.size() - 1)};
  }
}

// A line ends at a line feed, or at the last space that leaves it within `room`. A word is never cut.
TextLayout::Line TextLayout::LineFrom(size_t first, float room) const {
  Line line{first, first};
  Line upToSpace = line;
  for (; line.end < letters_.size() && letters_[line.end].character != U'\n'; ++line.end) {
    if (letters_[line.end].character == U' ') upToSpace = line;
    line.width += advances_[line.end];
    if (line.width > room && upToSpace.end > first) return upToSpace;
  }
  return line;
}

void TextLayout::Draw(Painter& painter, const Rect& rect, Color color) const {
  if (!painter.Sees({rect.min - Size(), rect.max + Size()})) return;
  if (const float outline = OutlineEms(); outline > 0) {
    // The outlines pile up under the letters, so they fade ahead of them, or a fading text would turn dark.
    const float fade = std::pow(Clamp01(color.a * painter.alpha), 1.5f);
    const Color outlineColor = style_.outlineColor.WithAlpha(style_.outlineColor.a * color.a * fade);
    DrawLayer(painter, rect, outlineColor, outline, outline * kOutlineDrop);
    DrawLayer(painter, rect, outlineColor, outline, 0);
  }
  DrawLayer(painter, rect, color, 0, 0);
}

void TextLayout::DrawLayer(Painter& painter, const Rect& rect, Color color, float outline, float drop) const {
  Font& font = PerRun<Font>();
  const float top = rect.max.y - (rect.Size().y - Size().y) * Share(style_.anchor);
  // Capitals are centred in the line's em.
  Vec2 pen(0, top - size_ * ((1 + Font::kCapHeight) / 2 + drop));
  for (const Line& line : lines_) {
    const float spare = rect.Size().x - size_ * (line.width + 2 * OutlineEms());
    pen.x = rect.min.x + size_ * OutlineEms() + spare * Share(style_.align);
    for (size_t i = line.first; i < line.end; ++i) {
      const RichLetter& letter = letters_[i];
      const Font::Glyph glyph = font.Shape(Weight(), letter.character, size_, outline);
      const Color ink = letter.color && outline == 0 ? letter.color->WithAlpha(color.a) : color;
      painter.Quad(kGlyphPage, Rect{pen + glyph.box.min * size_, pen + glyph.box.max * size_}, glyph.uv, ink);
      pen.x += advances_[i] * size_;
    }
    pen.y -= kLinePitch * size_;
  }
}
