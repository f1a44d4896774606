#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The saves in this folder were written by another implementation of the format; each has its content beside it as
// JSON. Tests run in the project's root.
inline std::string SampleSave(const std::string& name) { return ReadBytes("tests/game/playerdata/saves/" + name); }
