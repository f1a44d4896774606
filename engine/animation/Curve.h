#pragma once

#include <initializer_list>
#include <vector>

// A keyframed curve: cubic Hermite between its keys, the nearest end key's value outside them. Keys without tangents
// ease in and out: `Curve{{0, 1}, {0.1f, 1.2f}, {0.3f, 1}}`.
class Curve {
 public:
  struct Key {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : keys_(keys) {}
  explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

  // From (0, 0) to (1, 1).
  static Curve Linear();
  static Curve EaseInOut();
  static Curve EaseIn();
  static Curve EaseOut();
  static Curve Overshoot();
  // Straight lines between the keys, whatever their tangents.
  static Curve Straight(std::vector<Key> keys);

  bool IsEmpty() const { return keys_.empty(); }
  const std::vector<Key>& Keys() const { return keys_; }
  // An empty curve throws.
  float Evaluate(float time) const;

 private:
  std::vector<Key> keys_;
};
