#pragma once

#include <string>
#include <vector>

// The small values in the lists of the player's record.

// A seasonal event's best score for each of its levels.
struct EventScoreList {
  std::string eventName;
  std::vector<int> scores;

  bool operator==(const EventScoreList&) const = default;
};

// A cool-down: a ConsumeType and a MyTimer text.
struct BlockConsumeInfo {
  int type = 0;
  std::string time;

  bool operator==(const BlockConsumeInfo&) const = default;
};

// A free tip box: a MyTimer text and a TipBoxType.
struct FreeTipBoxInfo {
  std::string time;
  int type = 0;

  bool operator==(const FreeTipBoxInfo&) const = default;
};
