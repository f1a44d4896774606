#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

struct RichLetter {
  char32_t character = 0;
  // None outside all spans.
  std::optional<Color> color;
};

// Decodes UTF-8 with <color=#RRGGBB>spans</color>, which may nest. Players' names pass through here, so nothing fails:
// a broken sequence becomes "?", and anything that is not quite a tag stays as it is.
std::vector<RichLetter> ParseRichText(std::string_view text);
