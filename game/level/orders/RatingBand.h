#pragma once

#include <cmath>
#include <optional>

// How well a skewer was received, from 0 (not at all) to 3 (perfect). It picks the customer's face, their words and the
// colour of the score bar. None for a rating that is not a number.
inline std::optional<int> RatingBand(float rating) {
  if (std::isnan(rating)) return {};
  if (rating >= 1) return 3;
  if (rating > 0.5f) return 2;
  return rating > 0 ? 1 : 0;
}
