/*
 * Stores a win's score in two lists, the player's own and the copy that friends read, where the
 * index is the level. A recording call finds both lists, raises their entries through the shared
 * helper, saves, and then sends the result to the cloud; main levels also go to the leaderboard. A
 * stored score can rise but not fall, so a weaker replay lowers neither list.
 */
#include "game/level/flow/BestScores.h"

#include "game/level/data/LevelHolder.h"
#include "game/meta/event/GameEventManager.h"
#include "game/meta/quests/QuestManager.h"
#include "game/playerdata/cloud/FirebaseDatabaseManager.h"
#include "game/playerdata/save/DataManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/signin/LeaderboardManager.h"

namespace BestScores {
namespace {

// Answers the entry that now holds the level's best. The friends' list may have been replaced from the cloud, so it
// can be shorter or longer than the player's own.
int Record(std::vector<int>& own, std::vector<int>& friends, int level, int score) {
  // A level past the end is appended as the next entry, so the list keeps no gaps: with own = {0,
  // 500}, level 2 and level 5 both land at entry 2. The returned index therefore tells where the
  // score went, which may not be `level`.
  const size_t entry = std::min<size_t>(level, own.size());
  if (entry == own.size()) own.push_back(score);
  own[entry] = std::max(own[entry], score);

  while (friends.size() < own.size()) friends.push_back(own[friends.size()]);
  friends[entry] = std::max(friends[entry], score);
  return static_cast<int>(entry);
}

}  // namespace

std::vector<int>& OfEvent(std::vector<EventScoreList>& eventScores, const std::string& eventName) {
  const auto found = std::ranges::find(eventScores, eventName, &EventScoreList::eventName);
  // The reference points into eventScores, so it holds until that list next grows.
  std::vector<int>& scores = (found != eventScores.end() ? *found : eventScores.emplace_back(eventName)).scores;
  if (scores.empty()) scores.push_back(0);
  return scores;
}

int Stored() {
  const LevelHolder& choice = LevelHolder::Get();
  const std::vector<int> scores =
      choice.IsEvent() ? GameEventManager::Scores(choice.EventName) : DataManager::Record().userLevelScore;
  return choice.SelectedLevel < std::ssize(scores) ? scores.at(choice.SelectedLevel) : 0;
}

void RecordMainLevel(int level, int score) {
  std::vector<int>& own = DataManager::Record().userLevelScore;
  std::vector<int>& friends = DataManager::User().UserFacebookFirebaseDatabase.userLevelScore;
  // Read before Record grows the list: with two entries, a first win of level 2 makes it three,
  // and the test would then be false.
  const bool isFirstWin = level >= std::ssize(own);
  const int entry = Record(own, friends, level, score);
  if (isFirstWin) QuestManager::CountNow(QuestType::Levels);

  DataManager::Instance->Save();
  FirebaseDatabaseManager::Instance->UpdateDataUserFacebookLevelScore(entry, friends[entry]);
  LeaderboardManager::Get().SetScore(score, level);
}

void RecordEventLevel(const std::string& eventName, int level, int score) {
  AnalyticsManager::Instance->StepSpecial(kValentinesEvent, level);
  if (level == GameEventManager::kValentinesLevelCount) AnalyticsManager::Instance->FinishSpecial(kValentinesEvent);

  std::vector<int>& own = OfEvent(DataManager::Record().eventScores, eventName);
  Record(own, OfEvent(DataManager::User().UserFacebookFirebaseDatabase.eventScores, eventName), level, score);
  DataManager::Instance->Save();
  FirebaseDatabaseManager::Instance->UpdateEventScoreFacebook(eventName, own);
}

}  // namespace BestScores
