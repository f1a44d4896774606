#pragma once

#include <vector>

// A list wrapped in a record, so that a list of lists is stored as objects: {"data": [...]}.
template <class T>
struct CapsuleList {
  std::vector<T> data;

  bool operator==(const CapsuleList&) const = default;
};
