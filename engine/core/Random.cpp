/*
 * Produces repeatable random numbers from a 64-bit state and keeps two such generators for each
 * run.
 */
#include "engine/core/Random.h"

#include "engine/core/Runtime.h"

// SplitMix64.
uint64_t RandomGenerator::Next() {
  uint64_t z = state_ += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

int RandomGenerator::Range(int low, int high) {
  if (high <= low) return low;
  // Widened first, as the span can exceed an int: -2000000000 to 2000000000 spans 4000000000.
  const auto span = static_cast<uint64_t>(int64_t{high} - low);
  return static_cast<int>(low + static_cast<int64_t>(Next() % span));
}

float RandomGenerator::Value() {
  constexpr uint64_t kSteps = (1 << 24) - 1;  // as many as a float holds exactly
  // The mask keeps 24 bits, so kSteps itself gives exactly 1.
  return static_cast<float>(Next() & kSteps) / kSteps;
}

namespace {

struct Streams {
  // Must stay declared ahead of `cosmetic`, whose seed is this generator's first number.
  RandomGenerator play{Runtime::Current().Config().seed};
  RandomGenerator cosmetic{play.Next()};
};

}  // namespace

int Random::Range(int low, int high) { return PerRun<Streams>().play.Range(low, high); }
float Random::Range(float low, float high) { return PerRun<Streams>().play.Range(low, high); }
float Random::Value() { return PerRun<Streams>().play.Value(); }
RandomGenerator& Random::Cosmetic() { return PerRun<Streams>().cosmetic; }
