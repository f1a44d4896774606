#pragma once

#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextStyle.h"

class Painter;

// One text broken into lines and shrunk for one box. A side of the box with no length sets no limit.
class TextLayout {
 public:
  TextLayout(std::string text, const TextStyle& style, Vec2 box);

  bool IsFor(const std::string& text, const TextStyle& style, Vec2 box) const {
    return box == box_ && text == text_ && style == style_;
  }
  Vec2 Size() const { return ems_ * size_; }
  bool Fits() const;
  // Where the text lies, outline and all, when it is drawn in that rectangle.
  Rect Bounds(const Rect& rect) const;
  void Draw(Painter& painter, const Rect& rect, Color color) const;

 private:
  // Lengths are in ems.
  struct Line {
    size_t first = 0, end = 0;
    float width = 0;
  };

  FontWeight Weight() const { return style_.heavy ? FontWeight::Black : FontWeight::Bold; }
  float OutlineEms() const { return style_.size > 0 ? style_.outline / style_.size : 0; }
  void BreakLines();
  void EvenOutLines();
  void BreakLinesAt(float room);
  Line LineFrom(size_t first, float room) const;
  void DrawLayer(Painter& painter, const Rect& rect, Color color, float outline, float drop) const;

  std::string text_;
  TextStyle style_;
  Vec2 box_;
  std::vector<RichLetter> letters_;
  std::vector<float> advances_;
  std::vector<Line> lines_;
  float size_;
  Vec2 ems_{0};
};
