#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"

// Deals the keys of a list of lines: all of them in order at first, then always from a random one to the end.
class CapsuleLocalizeString {
 public:
  CapsuleLocalizeString() = default;
  explicit CapsuleLocalizeString(std::vector<std::string> list) : list_(std::move(list)) {}

  // An empty list throws.
  const std::string& Get() {
    if (index_ >= list_.size()) index_ = Random::Range(0, static_cast<int>(list_.size()));
    return list_.at(index_++);
  }

 private:
  std::vector<std::string> list_;
  size_t index_ = 0;
};
