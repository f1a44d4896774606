#pragma once

#include <map>
#include <string>

#include "engine/core/Math.h"

// A tint with named properties. A property that was never set reads as white or zero.
struct Material {
  Color tint = kWhite;
  std::map<std::string, Color> colors;
  std::map<std::string, float> floats;
  std::map<std::string, Vec2> offsets;

  // Moves the tint, and every property that `to` has, that share of the way there.
  void BlendTowards(const Material& to, float factor);

  bool operator==(const Material&) const = default;
};
