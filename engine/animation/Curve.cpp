/*
 * Builds curves from keys and evaluates them between the two keys around a time. Keys must be
 * given in ascending time, since the search is binary and nothing sorts them.
 */
#include "engine/animation/Curve.h"

#include <algorithm>
#include <stdexcept>

Curve Curve::Linear() { return Straight({{0, 0}, {1, 1}}); }
Curve Curve::EaseInOut() { return {{0, 0}, {1, 1}}; }
Curve Curve::EaseIn() { return {{0, 0}, {1, 1, 2, 2}}; }
Curve Curve::EaseOut() { return {{0, 0, 2, 2}, {1, 1}}; }
// The steep start carries it past 1 before it settles: at 0.5 the value is 0.5 + 0.125 * 4.7,
// about 1.09.
Curve Curve::Overshoot() { return {{0, 0, 4.7f, 4.7f}, {1, 1}}; }

Curve Curve::Straight(std::vector<Key> keys) {
  for (size_t i = 1; i < keys.size(); ++i) {
    const float span = keys[i].time - keys[i - 1].time;
    // Giving both ends the segment's own slope makes the cubic a straight line. Keys at the same
    // time get 0 instead of a division by zero.
    keys[i - 1].outTangent = keys[i].inTangent = span > 0 ? (keys[i].value - keys[i - 1].value) / span : 0;
  }
  return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) throw std::logic_error("a curve without keys was evaluated");
  const auto after = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (after == keys_.begin()) return keys_.front().value;
  if (after == keys_.end()) return keys_.back().value;
  const Key &a = after[-1], &b = *after;
  // The span is above zero even when keys share a time, because `b` is strictly later than `time`
  // and `a` is not.
  const float span = b.time - a.time, t = (time - a.time) / span, u = 1 - t;
  return a.value + (b.value - a.value) * t * t * (3 - 2 * t) + span * t * u * (u * a.outTangent - t * b.inTangent);
}
