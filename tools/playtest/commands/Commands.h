#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/playtest/phone/RepaintCheck.h"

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

struct ScreensOptions {
  std::filesystem::path folder;
  std::string locale = "en";
  std::pair<int, int> size{540, 1170};
  // The beginnings of the names of the scripts to run; none means all.
  std::vector<std::string> scripts;
  RepaintCheck checkRepaint = RepaintCheck::None;
};
int WriteScreens(const ScreensOptions& options);

int PlayCampaign(uint64_t seed, RepaintCheck checkRepaint);
int PlayMonkey(uint64_t seed, double minutes, RepaintCheck checkRepaint);
int Bench();
