/*
 * Answers for the seasonal event's scores and its end. The end date begins as the header's
 * default, and the instance that is kept starts one routine that waits for remote configuration
 * and may replace it. Until then HasEnded judges by the default.
 */
#include "game/meta/event/GameEventManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/foundation/util/MyTimer.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/playerdata/save/DataManager.h"

namespace {

constexpr char kUsualEnd[] = "2022/02/21 15:00:00";

}  // namespace

std::vector<int> GameEventManager::Scores(std::string_view eventName) {
  const auto& events = DataManager::Record().eventScores;
  const auto found = std::ranges::find(events, eventName, &EventScoreList::eventName);
  return found == events.end() ? std::vector<int>() : found->scores;
}

bool GameEventManager::HasEnded() { return Time::Now() >= Instance->valentinesEventEndDate; }

void GameEventManager::OnCreate() {
  if (KeepFirstInstance(Instance, "GameEventManager")) StartRoutine(TakeRemoteEndDate());
}

Routine GameEventManager::TakeRemoteEndDate() {
  co_await Until(RemoteManager::IsReady);
  const auto& dates = RemoteManager::Instance->EventDates;
  const auto entry = std::ranges::find(dates, kValentinesEvent, &EventDates::eventName);
  if (entry == dates.end()) co_return;
  // An empty remote date falls back to kUsualEnd, while one that cannot be read leaves the present
  // end date as it is.
  if (const auto end = TimeText::ParseRemoteDate(entry->endDateTime.empty() ? kUsualEnd : entry->endDateTime)) {
    valentinesEventEndDate = *end;
  } else {
    Log::Warning("GameEventManager => The end date \"{}\" is not a date", entry->endDateTime);
  }
}
