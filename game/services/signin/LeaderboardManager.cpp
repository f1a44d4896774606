/*
 * Sends scores to the leaderboard of a level and shows the one last used. The ids come from the
 * app settings, one for each level in order. Both calls need a player who is authenticated on the
 * games platform, and otherwise only log an error.
 */
#include "game/services/signin/LeaderboardManager.h"

#include "engine/core/Runtime.h"
#include "game/services/AppSetting.h"
#include "platform/GamesPlatform.h"

LeaderboardManager& LeaderboardManager::Get() { return PerRun<LeaderboardManager>(); }

std::vector<std::string> LeaderboardManager::AndroidIDs() {
  return Content::Load(kAppSettingsFile)["leaderboardIds"].Texts();
}

void LeaderboardManager::SetScore(int score, int currentLevel) {
  GamesPlatform& platform = Service<GamesPlatform>();
  if (!platform.IsAuthenticated())
    return Log::Error("LeaderboardManager => User is not connected to the games platform");
  const std::vector<std::string> ids = AndroidIDs();
  // Levels count from 1: with three ids, level 3 takes ids[2], and level 4 is refused here.
  if (currentLevel > std::ssize(ids)) return Log::Error("Reached to Android platform leaderboard limit.");

  CurrentLeaderBoardID = ids.at(currentLevel - 1);
  platform.ReportScore(CurrentLeaderBoardID, score, Bind(this, [this, score](bool success) {
                         if (!success) return Log::Error("Failed to report score");
                         Log::Info("Player score {} reported to Leaderboard {}", score, CurrentLeaderBoardID);
                       }));
}

void LeaderboardManager::ShowLeaderboard() const {
  GamesPlatform& platform = Service<GamesPlatform>();
  if (!platform.IsAuthenticated()) return Log::Error("User is not connected to platform");
  // Until a score has been sent in this run there is no current leaderboard, and nothing opens.
  if (!CurrentLeaderBoardID.empty()) platform.ShowLeaderboard(CurrentLeaderBoardID);
}
