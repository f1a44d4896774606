/*
 * Builds a ranking for the level in play from the friends' downloaded scores and the player's own,
 * then deals it out to a fixed set of rows. Prepare rebuilds the ranking on each call and keeps
 * nothing between calls. The entries point into the service's friend list, so that list has to
 * stay unchanged while Prepare runs.
 */
#include "game/meta/profile/FacebookLeaderboardDisplayManager.h"

#include <algorithm>
#include <optional>
#include <ranges>

#include "engine/ui/ScrollView.h"
#include "game/foundation/effects/RefreshContentSizeFilter.h"
#include "game/level/data/LevelHolder.h"
#include "game/level/score/ScoreManager.h"
#include "game/meta/profile/FacebookLeaderboardDisplayController.h"
#include "game/services/social/FacebookGamingServiceManager.h"

namespace {

struct Standing {
  // None for the player.
  const FacebookFriendData* who;
  int score;
};

// An event's scores are looked up by its name, all others come from the general list. No such
// event, or a list too short for the selected level, gives no value, which keeps the friend off
// the board.
std::optional<int> ScoreAtThisLevel(const FacebookFriendData& who) {
  const LevelHolder& choice = LevelHolder::Get();
  const std::vector<int>* scores = &who.userLevelScore;
  if (choice.IsEvent()) {
    const auto event = std::ranges::find(who.eventScores, choice.EventName, &EventScoreList::eventName);
    if (event == who.eventScores.end()) return std::nullopt;
    scores = &event->scores;
  }
  if (choice.SelectedLevel >= std::ssize(*scores)) return std::nullopt;
  return scores->at(choice.SelectedLevel);
}

// Of equal scores the later friend comes first, and the player last.
std::vector<Standing> Ranking() {
  std::vector<Standing> ranking;
  for (const auto& each : FacebookGamingServiceManager::Instance->userFriendDataList | std::views::reverse) {
    if (const auto score = ScoreAtThisLevel(each)) ranking.push_back({&each, *score});
  }
  ranking.push_back({nullptr, ScoreManager::Instance->GetPlayerLevelMaxScore()});
  std::ranges::stable_sort(ranking, std::greater(), &Standing::score);
  return ranking;
}

}  // namespace

void FacebookLeaderboardDisplayManager::Prepare() {
  const auto& rows = FacebookLeaderboardDisplayControllerList;
  const std::vector<Standing> ranking = Ranking();
  const size_t playerPlace = std::ranges::find(ranking, nullptr, &Standing::who) - ranking.begin();
  for (size_t row = 0; row < rows.size(); ++row) {
    // The last row jumps to the player when they rank below it. With 5 rows and the player at
    // place 7, counted from 0, it shows rank 8; with the player at place 2 it stays at place 4. A
    // place past the end of the ranking hides the row.
    const size_t place = row + 1 == rows.size() ? std::max(row, playerPlace) : row;
    rows[row]->SetActive(place < ranking.size());
    if (place < ranking.size()) rows[row]->Prepare(static_cast<int>(place) + 1, ranking[place].who);
  }
  // Comes after the loop, when the final set of visible rows is settled.
  refreshContentSizeFilter->Refresh();
  scrollRect->SetNormalizedPosition({0, 0});
}
