/*
 * Accepts a name of 1 to 256 bytes, refusing control characters and whatever would split or break
 * a path.
 */
#include "platform/CloudDatabase.h"

#include <algorithm>

bool IsPathSegment(std::string_view id) {
  constexpr size_t kLongestName = 256;
  constexpr std::string_view kReserved = "/\\.#$[]?\x7F";
  return !id.empty() && id.size() <= kLongestName && std::ranges::none_of(id, [&](char c) {
    return static_cast<unsigned char>(c) < ' ' || kReserved.find(c) != std::string_view::npos;
  });
}
