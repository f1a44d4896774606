#pragma once

#include "engine/core/Math.h"

enum class TextAlign { Left, Centre, Right };
enum class TextAnchor { Top, Middle, Bottom };

// How a text is set in its box. Lengths are design pixels.
struct TextStyle {
  float size = 48;
  // The font's black weight, or else its bold one.
  bool heavy = true;
  float outline = 0;
  Color outlineColor = kBlack;
  TextAlign align = TextAlign::Centre;
  TextAnchor anchor = TextAnchor::Middle;
  bool wraps = false;
  // A text too large for its box shrinks, down to this fraction of its size.
  float minScale = 0.5f;

  bool operator==(const TextStyle&) const = default;
};
