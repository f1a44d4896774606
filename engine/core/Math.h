#pragma once

#include <algorithm>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// x runs right and y up. z is depth: the smaller, the nearer.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Color&) const = default;
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{1, 1, 1, 0};

// Unclamped, so a curve that leaves 0..1 overshoots. Lands exactly on `to` at 1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float factor) {
  return factor == 1 ? to : from + (to - from) * factor;
}

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

struct Rect {
  Vec2 min{0}, max{0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.0f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
  bool operator==(const Rect&) const = default;
};

// Where a flat space lies inside another: its two axes and its origin.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  Vec2 ApplyToVector(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
  Affine operator*(const Affine& inner) const {
    return {ApplyToVector(inner.x), ApplyToVector(inner.y), Apply(inner.origin)};
  }
  // A space scaled to nothing has no inverse; every point then maps to its origin.
  Affine Inverse() const;
  // The upright box around the transformed rectangle.
  Rect Bounds(const Rect& rect) const;
};
