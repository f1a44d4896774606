#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The commands of the playtest program. Each answers its exit code.

struct LevelsOptions {
  std::string player = "careful";
  uint64_t firstSeed = 1;
  size_t seeds = 1;
  // "12" or "event-3"; none means all.
  std::vector<std::string> levels;
  // Where to put a picture of every move, if anywhere.
  std::filesystem::path film;
};
int PlayLevels(const LevelsOptions& options);

int PlayCampaign(uint64_t seed);
int PlayMonkey(uint64_t seed, double minutes);
int WriteScreens(const std::filesystem::path& folder, const std::string& locale);
int Bench();
