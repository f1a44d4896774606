#pragma once

#include <memory>
#include <string>

#include "engine/localization/Localization.h"
#include "engine/render/Drawable.h"
#include "engine/ui/TextStyle.h"

class TextLayout;

// UTF-8 text in its object's rectangle; a side of no length sets no limit. "\n" breaks a line, and
// <color=#RRGGBB>spans</color> take another colour. The text is laid out only when it is drawn or measured.
class Label : public Drawable {
 public:
  explicit Label(TextStyle textStyle = {}) : style(textStyle) {}

  TextStyle style;

  const std::string& Text() const;
  void SetText(std::string text);
  void SetNumber(int64_t number) { SetText(std::to_string(number)); }
  // Shows an entry of the string tables, in whichever locale is selected, until the next SetText.
  void SetKey(std::string key, TextArguments arguments = {});
  const std::string& Key() const { return key_; }

  // The room the text takes at full size, wrapped at the rectangle's width if it wraps.
  Vec2 PreferredSize() const;
  // Whether the text sticks out of its rectangle even when shrunk.
  bool Overflows() const;
  // Where the text lies in the world as it is drawn, shrunk if it has to be.
  Rect WorldTextRect() const;

  void Draw(Painter& painter) const override;

 private:
  const TextLayout& Laid(std::shared_ptr<TextLayout>& cache, const TextStyle& textStyle, Vec2 box) const;

  std::string key_;
  TextArguments arguments_;
  mutable std::string text_, locale_;
  mutable std::shared_ptr<TextLayout> shown_, measured_;
};
