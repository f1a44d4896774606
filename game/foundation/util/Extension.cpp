/*
 * Implements the helpers that need no template: replacing components, turning degrees into
 * directions and back, and drawing random values. They keep no state of their own.
 */
#include "game/foundation/util/Extension.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"

namespace Extension {

Color With(Color color, ColorParts parts) {
  return {parts.r.value_or(color.r), parts.g.value_or(color.g), parts.b.value_or(color.b), parts.a.value_or(color.a)};
}

Vec3 With(Vec3 vector, VectorParts parts) { return {With(Vec2(vector), parts), parts.z.value_or(vector.z)}; }

Vec2 With(Vec2 vector, VectorParts parts) { return {parts.x.value_or(vector.x), parts.y.value_or(vector.y)}; }

Vec2 GetPoint(float degree) {
  // Cosine and sine count anticlockwise from the right, so the angle is mirrored and turned: 90
  // becomes 360, which gives (1, 0).
  const float angle = ToRadian(360 - degree + 90);
  return {std::cos(angle), std::sin(angle)};
}

float GetDegree(Vec2 point) {
  // acos needs a unit vector and covers the upper half alone, so the sign of y picks the side: (0,
  // -1) gives 90, then 270, and returns 180.
  const float fromRight = ToDegree(std::acos(point.x));
  return 360 - (point.y >= 0 ? fromRight : 360 - fromRight) + 90;
}

std::vector<Node> GetChildren(const Node& parent) { return parent->Children(); }

float GetAnimationClipLength(const Ref<Animator>& animator, std::string_view clipName) {
  return animator->ClipLength(clipName);
}

int ExceptRange(int min, int max, const std::vector<int>& listExcept) {
  // Draws again until a number is free, so a list that covers the whole range would loop forever.
  for (;;) {
    const int draw = Random::Range(min, max);
    if (std::ranges::find(listExcept, draw) == listExcept.end()) return draw;
  }
}

float MinusChance(float origin, float chance) { return chance < Random::Value() ? -origin : origin; }

Option GetValue(const std::vector<OptionData>& listOptionsData) {
  // Answered here because the template throws on an empty table.
  if (listOptionsData.empty()) return Option::A;
  std::vector<std::pair<Option, float>> weights;
  weights.reserve(listOptionsData.size());
  for (const auto& [option, weight] : listOptionsData) weights.emplace_back(option, weight);
  return GetValue(weights);
}

}  // namespace Extension
