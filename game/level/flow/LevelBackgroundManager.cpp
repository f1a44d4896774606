/*
 * Finds the backdrop of the selected level in two steps, first the set for the main game or the
 * event, then the range inside it, and places it under the parent node. LoadBackground stores the
 * set and posts an event; CreateBackground, called in answer, looks the range up again and
 * instantiates its asset.
 */
#include "game/level/flow/LevelBackgroundManager.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Runtime.h"
#include "game/foundation/events/EventNames.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/level/data/LevelHolder.h"

const LevelBackgroundsData* LevelBackgroundManager::GetLevelBackgroundData() const {
  const LevelHolder& choice = LevelHolder::Get();
  if (choice.GameType != GameType::Main && !choice.IsEvent()) {
    Log::Error("Cant find any Level Background Data!");
    ThrowOutOfRange("GameType", choice.GameType);
  }
  for (const LevelBackgroundsData& set : levelBackgroundsDataList) {
    if (set.gameType == choice.GameType && (!choice.IsEvent() || set.eventName == choice.EventName)) return &set;
  }
  return nullptr;
}

const LevelBackgroundInfo* LevelBackgroundManager::CurrentInfo() const {
  if (!currentBackgroundData) return nullptr;
  for (const LevelBackgroundInfo& info : currentBackgroundData->levelRangeBackgroundInfos) {
    // The first match wins: for ranges 1-20 and 20-40, level 20 takes the first.
    if (info.Holds(LevelHolder::Get().SelectedLevel)) return &info;
  }
  return nullptr;
}

void LevelBackgroundManager::LoadBackground() {
  if (backgroundParent->ChildCount() > 0) backgroundParent->Child(0)->Destroy();
  currentBackgroundData = GetLevelBackgroundData();
  // The grid is built in answer to the event, so a level needs a range that holds it.
  if (!CurrentInfo()) return;
  Runtime::Current().Post(
      Callback<>(Bind(this, [] { VaskEventManager::TriggerEvent(events::kOnCompleteBackgroundLoad); })));
}

void LevelBackgroundManager::CreateBackground() const {
  if (const LevelBackgroundInfo* info = CurrentInfo())
    Assets::Instantiate(info->levelBackgroundAsset, backgroundParent);
}
