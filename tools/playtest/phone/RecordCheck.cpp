/*
 * Turns the player's save into a flat map of named counts, so that two moments can be compared by
 * name. The caller keeps an earlier result of Take, and Losses takes the second one itself.
 */
#include "tools/playtest/phone/RecordCheck.h"

#include <fmt/format.h>

#include "game/playerdata/cloud/FirebaseDatabaseManager.h"
#include "game/playerdata/save/DataManager.h"

bool RecordCheck::IsLoaded() {
  return FirebaseDatabaseManager::Instance && FirebaseDatabaseManager::Instance->IsCompletedLoad;
}

RecordCheck::Counts RecordCheck::Take() {
  const UserSave& user = DataManager::User();
  const UserFirebaseDatabase& record = user.UserFirebaseDatabase;
  Counts counts{{"coins", record.coin},
                {"hearts", record.heart},
                {"ad removal", record.levelRemoveAd},
                {"reached level", user.ReachedLevel()},
                {"share reward", user.gotShareReward},
                {"event progress", user.valentinesEventBeatLevels}};
  const auto add = [&](const std::string& name, const std::vector<int>& list) {
    for (size_t i = 0; i < list.size(); ++i) counts[fmt::format("{} {}", name, i)] = list[i];
  };
  add("power-up", record.powerUpAmounts);
  add("support", record.supportAmounts);
  add("tip box", record.ownedTipBox);
  add("score", record.userLevelScore);
  add("quest field", record.quest);
  for (const EventScoreList& event : record.eventScores) add(event.eventName + " score", event.scores);
  // The first number of a trophy names it, so its list must not be empty; one that starts with 3
  // gives "trophy 3 field 0" and so on.
  for (const auto& trophy : record.achievements) add(fmt::format("trophy {} field", trophy.data.at(0)), trophy.data);
  for (const std::string& product : record.iap) counts[product] = 1;
  return counts;
}

std::vector<std::string> RecordCheck::Losses(const Counts& before) {
  Counts now = Take(), then = before;
  // Names that are new since then join with zero, so a new count of -5 is reported too.
  for (const auto& count : now) then.try_emplace(count.first);
  std::vector<std::string> losses;
  for (const auto& [name, was] : then) {
    // now[name] adds a zero for a name that is gone, so a product that was 1 and is missing counts
    // as lost.
    if (now[name] < was) losses.push_back(fmt::format("{} went from {} to {}", name, was, now[name]));
  }
  return losses;
}
