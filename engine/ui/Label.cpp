/*
 * Shows text that is looked up and laid out on demand. Text() translates the key again once the
 * locale has changed, and Laid() keeps a layout until the text, style or box differs. Drawing,
 * Overflows and WorldTextRect share one layout.
 */
#include "engine/ui/Label.h"

#include "engine/ui/TextLayout.h"

const std::string& Label::Text() const {
  if (!key_.empty() && locale_ != Localization::Locale()) {
    text_ = Localization::Text(key_, arguments_);
    locale_ = Localization::Locale();
  }
  return text_;
}

void Label::SetText(std::string text) {
  key_.clear();
  text_ = std::move(text);
}

void Label::SetKey(std::string key, TextArguments arguments) {
  // The lookup must come before the moves below, which give both parameters away.
  text_ = Localization::Text(key, arguments);
  locale_ = Localization::Locale();
  key_ = std::move(key);
  arguments_ = std::move(arguments);
}

Vec2 Label::PreferredSize() const {
  TextStyle unshrunk = style;
  // A smallest scale of 1 rules out shrinking. Measuring has its own cache, so it does not throw
  // away the layout being drawn.
  unshrunk.minScale = 1;
  return Laid(measured_, unshrunk, {style.wraps ? Object()->Size().x : 0, 0}).Size();
}

bool Label::Overflows() const { return !Laid(shown_, style, Object()->Size()).Fits(); }

Rect Label::WorldTextRect() const {
  return Object()->ToWorld().Bounds(Laid(shown_, style, Object()->Size()).Bounds(Object()->LocalRect()));
}

void Label::Draw(Painter& painter) const {
  if (color.a > 0) Laid(shown_, style, Object()->Size()).Draw(painter, Object()->LocalRect(), color);
}

const TextLayout& Label::Laid(std::shared_ptr<TextLayout>& cache, const TextStyle& textStyle, Vec2 box) const {
  const std::string& text = Text();
  if (!cache || !cache->IsFor(text, textStyle, box)) cache = std::make_shared<TextLayout>(text, textStyle, box);
  return *cache;
}
