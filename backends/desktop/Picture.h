#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Math.h"

// Pixels in memory, top row first.
struct Picture {
  glm::ivec2 size{0};
  int channels = 4;
  std::vector<uint8_t> bytes;

  // Throws a ContentError.
  static Picture Load(const std::string& contentPath);
  void SavePng(const std::filesystem::path& path) const;

  Color At(glm::ivec2 pixel) const;
  Picture Halved() const;
};
