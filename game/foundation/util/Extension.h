#pragma once

#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

class Animator;

enum class Option { A, B, C, D };

// One entry of a weighted choice.
struct OptionData {
  Option myOption = Option::A;
  float weight = 0;
};

// Small value helpers, and the game's random picks.
namespace Extension {

struct ColorParts {
  std::optional<float> r, g, b, a;
};
struct VectorParts {
  std::optional<float> x, y, z;
};

// A copy with some components replaced: `With(position, {.y = 0})`.
Color With(Color color, ColorParts parts);
Vec3 With(Vec3 vector, VectorParts parts);
Vec2 With(Vec2 vector, VectorParts parts);

inline constexpr float kDegreesPerRadian = 57.29578f;

constexpr bool ToBool(int origin) { return origin > 0; }
constexpr int ToInt(bool origin) { return origin ? 1 : 0; }
constexpr float ToPercent(float origin, float percent) { return origin * percent / 100; }
constexpr float ToRadian(float origin) { return origin / kDegreesPerRadian; }
constexpr float ToDegree(float origin) { return origin * kDegreesPerRadian; }

// The unit vector that many degrees clockwise from straight up, and back again (above 90, up to 450).
Vec2 GetPoint(float degree);
float GetDegree(Vec2 point);

std::vector<Node> GetChildren(const Node& parent);
// 0 when there is no such clip.
float GetAnimationClipLength(const Ref<Animator>& animator, std::string_view clipName);

template <class Collection>
bool IsEmpty(const Collection& collection) {
  return std::empty(collection);
}

// A number from `min` up to but not including `max` that is not in the list. At least one must be free.
int ExceptRange(int min, int max, const std::vector<int>& listExcept);
// `origin` with that chance, else its negative.
float MinusChance(float origin, float chance);

// An empty list throws std::out_of_range, here and in Pop.
template <class List>
typename List::value_type GetRandom(const List& list) {
  return list.at(Random::Range(0, static_cast<int>(list.size())));
}

// Takes a random element out of the list.
template <class T>
T Pop(std::vector<T>& list) {
  const int index = Random::Range(0, static_cast<int>(list.size()));
  T picked = std::move(list.at(index));
  list.erase(list.begin() + index);
  return picked;
}

// A key by its weight. The first entry whose running sum reaches the draw wins, so a table of zeros gives its first.
// An empty table throws.
template <class T>
T GetValue(const std::vector<std::pair<T, float>>& weights) {
  float total = 0;
  for (const auto& entry : weights) total += entry.second;
  const float draw = Random::Range(0.0f, total);
  float sum = 0;
  for (const auto& [key, weight] : weights) {
    sum += weight;
    if (draw <= sum) return key;
  }
  throw std::runtime_error("");
}

// The same choice; an empty list gives A.
Option GetValue(const std::vector<OptionData>& listOptionsData);

}  // namespace Extension
