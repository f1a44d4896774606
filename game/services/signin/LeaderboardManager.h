#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

// The games platform's leaderboards, one for each main level.
class LeaderboardManager : public Tracked {
 public:
  static LeaderboardManager& Get();
  // Level n has the entry n - 1.
  static std::vector<std::string> AndroidIDs();

  void SetScore(int score, int currentLevel);
  // Opens the platform's own view of CurrentLeaderBoardID.
  void ShowLeaderboard() const;

  // The leaderboard last addressed.
  std::string CurrentLeaderBoardID;
};
