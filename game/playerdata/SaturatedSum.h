#pragma once

#include <algorithm>
#include <cstdint>

// Counts come from files and services, so a sum of them stops at the ends of the range.
constexpr int SaturatedSum(int count, int64_t change) {
  return static_cast<int>(std::clamp<int64_t>(count + change, INT32_MIN, INT32_MAX));
}
