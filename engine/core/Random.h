#pragma once

#include <cstdint>

// Our own generator, so that a seed means the same everywhere.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed) : state_(seed) {}

  uint64_t Next();
  // Excludes `high`; an empty range gives `low`.
  int Range(int low, int high);
  // Includes both ends.
  float Range(float low, float high) { return low + (high - low) * Value(); }
  // 0 to 1, both included.
  float Value();

 private:
  uint64_t state_;
};

namespace Random {

// The run's generator for everything that decides play.
int Range(int low, int high);
float Range(float low, float high);
float Value();

// A second stream for particles and other looks, so that a new effect never changes how a seed plays.
RandomGenerator& Cosmetic();

}  // namespace Random
