#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

// Where a baked picture lies in the atlas, and how it is meant to be drawn. Sizes are in design pixels.
struct SpriteInfo {
  std::string name;
  int page = 0;
  Rect uv;  // min is the picture's lower left corner
  Vec2 size{0};
  Vec2 pivot{0.5f};                 // a fraction of the size, from the lower left
  Vec2 borderMin{0}, borderMax{0};  // nine-slice borders: left and bottom, right and top
};

// A picture by name: content/art/ui/heart.svg is Sprite("ui/heart"). Cheap to copy, and good for the current run, so
// never a static. An unknown name throws a ContentError.
class Sprite {
 public:
  Sprite() = default;
  Sprite(std::string_view name);
  Sprite(const char* name) : Sprite(std::string_view(name)) {}
  Sprite(const std::string& name) : Sprite(std::string_view(name)) {}

  // Plain white, for flat colour.
  static Sprite White();

  explicit operator bool() const { return info_ != nullptr; }
  const SpriteInfo* operator->() const { return info_; }
  bool operator==(const Sprite&) const = default;

 private:
  const SpriteInfo* info_ = nullptr;
};
