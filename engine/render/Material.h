#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

// A tint with named properties. Drawing reads the colour kTint and, for a tiled sprite, the offset kTexture.
class Material {
 public:
  static constexpr std::string_view kTint = "tint";
  static constexpr std::string_view kTexture = "texture";

  Material() = default;
  explicit Material(Color tint) { SetColor(kTint, tint); }

  // A property that was never set is white, or zero.
  Color GetColor(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  Vec2 GetOffset(std::string_view name) const;
  void SetColor(std::string_view name, Color value) { colors_[std::string(name)] = value; }
  void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
  void SetOffset(std::string_view name, Vec2 value) { offsets_[std::string(name)] = value; }

  // Moves every property of `target` that part of the way.
  void BlendToward(const Material& target, float factor);

  bool operator==(const Material&) const = default;

 private:
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Vec2, std::less<>> offsets_;
};
