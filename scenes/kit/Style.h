#pragma once

#include "engine/ui/TextStyle.h"

namespace kit {

inline constexpr Color kBrown = Color::Hex(0x4A2511);
inline constexpr Color kCream = Color::Hex(0xFFF3DC);
inline constexpr Color kWood = Color::Hex(0xB5723A);
inline constexpr Color kTomato = Color::Hex(0xE8442E);
inline constexpr Color kSaffron = Color::Hex(0xFFB627);
inline constexpr Color kLeaf = Color::Hex(0x58B947);
inline constexpr Color kTurquoise = Color::Hex(0x1FA8B8);
inline constexpr Color kNight = Color::Hex(0x2B1B3D);

// Anything touched is at least this large.
inline constexpr Vec2 kTouchSize{130, 130};

// A text style with its colour. Vary one like this: `kBody.Sized(38).Left()`.
struct Style {
  TextStyle text;
  Color color;

  // The outline keeps its proportion.
  constexpr Style Sized(float size) const {
    Style style = *this;
    style.text.outline *= size / text.size;
    style.text.size = size;
    return style;
  }
  constexpr Style Colored(Color newColor) const { return {text, newColor}; }
  constexpr Style Left() const { return With(&TextStyle::align, TextAlign::Left); }
  constexpr Style Right() const { return With(&TextStyle::align, TextAlign::Right); }
  constexpr Style Top() const { return With(&TextStyle::anchor, TextAnchor::Top); }
  constexpr Style Wrapping(bool wraps = true) const { return With(&TextStyle::wraps, wraps); }

 private:
  template <class T>
  constexpr Style With(T TextStyle::* field, T value) const {
    Style style = *this;
    style.text.*field = value;
    return style;
  }
};

// White with the brown outline: reads on anything.
inline constexpr Style kTitle{{.size = 66, .outline = 7, .outlineColor = kBrown}, kWhite};
inline constexpr Style kHuge = kTitle.Sized(110);
inline constexpr Style kButtonText = kTitle.Sized(62);
inline constexpr Style kNumber = kTitle.Sized(50);
inline constexpr Style kCaption = kTitle.Sized(38);

// Brown, for cream. The last two wrap.
inline constexpr Style kHeading{{.size = 54}, kBrown};
inline constexpr Style kTimer = kHeading.Sized(68);
inline constexpr Style kBody{{.size = 46, .heavy = false, .wraps = true}, kBrown};
inline constexpr Style kSmall = kBody.Sized(36).Colored(Color::Hex(0x7D5233));

}  // namespace kit
