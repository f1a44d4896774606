/*
 * Keeps one timer per kind of goods and mirrors the map into the user's save data. AddBlock starts
 * a timer and saves, and Restore fills the map once the saved data has loaded. Timers that run out
 * stay in the map for the session and are left behind at the next restore.
 */
#include "game/playerdata/goods/ConsumeTimerManager.h"

#include "engine/core/EnumNames.h"
#include "game/playerdata/save/DataManager.h"

void ConsumeTimerManager::AddBlock(ConsumeType type, TimeSpan blockTime) {
  if (HasBlock(type)) return Log::Error("This is already Blocked => {}", EnumName(type));
  // Creates the entry, or reuses one whose timer has run out.
  blockConsume_[type].Active(blockTime);
  Save();
}

bool ConsumeTimerManager::HasBlock(ConsumeType type) const {
  const std::optional<MyTimer> timer = GetTimer(type);
  // Finding an entry is not enough, since expired timers remain in the map.
  return timer && timer->IsActive();
}

std::optional<MyTimer> ConsumeTimerManager::GetTimer(ConsumeType type) const {
  const auto found = blockConsume_.find(type);
  return found == blockConsume_.end() ? std::nullopt : std::optional(found->second);
}

void ConsumeTimerManager::Save() const {
  auto& stored = DataManager::User().blockConsumeInfos;
  // The stored list is rebuilt from the map, so it must be emptied first or entries would pile up
  // with each save.
  stored.clear();
  for (const auto& [type, timer] : blockConsume_) stored.push_back({static_cast<int>(type), timer.GetSaveData()});
  DataManager::Instance->Save();
}

void ConsumeTimerManager::Load() { StartRoutine(Restore()); }

Routine ConsumeTimerManager::Restore() {
  co_await Until([] { return DataManager::Instance && DataManager::Instance->IsCompleted; });
  for (const BlockConsumeInfo& info : DataManager::User().blockConsumeInfos) {
    MyTimer timer;
    timer.Load(info.time);
    // emplace leaves an existing entry alone, so the first timer for a kind wins over a later
    // duplicate.
    if (timer.IsActive()) blockConsume_.emplace(static_cast<ConsumeType>(info.type), timer);
  }
}

void ConsumeTimerManager::TEST_ADD_BLOCK(ConsumeType type, int min) { AddBlock(type, std::chrono::minutes(min)); }

void ConsumeTimerManager::TEST_DEBUG_BLOCKS() const {
  for (const auto& [type, timer] : blockConsume_) {
    if (timer.IsActive()) Log::Info("{} => {}", EnumName(type), TimeText::FormatDuration(timer.RemainTime()));
  }
}
