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

// A start of the game on folders of its own, which ends once the store's purchases are delivered and what the player
// came for is given.
struct DeliverOptions {
  // With data/ (the phone's) and services/ in it.
  std::filesystem::path folder;
  std::string account = "player";
  // Press the store's restore button first.
  bool restore = false;
  // Spin the wheel first, if the day's spin is due, and wait for its prize.
  bool spin = false;
  // Refill the hearts with coins first, if they are not full.
  bool buyHearts = false;
  // Buy these on the store page first, in this order.
  std::vector<std::string> products;
  // With no network at all.
  bool offline = false;
  // The cloud database refuses every read and write.
  bool cloudRefuses = false;
  // Play on for this long once all is delivered, in seconds of game time.
  float staySeconds = 0;
  // Tell every line of the log, not only the warnings and errors.
  bool verbose = false;
  // Start the game this many times, one after the other, each run doing all of the above and then killed.
  int runs = 1;
};
int DeliverPurchases(const DeliverOptions& options);

int PlayCampaign(uint64_t seed, RepaintCheck checkRepaint);
int PlayMonkey(uint64_t seed, double minutes, RepaintCheck checkRepaint);
int Bench();
