/*
 * Stores the chosen level together with its first board, looked up at once; a level that is not
 * found leaves CurrentLevelData empty.
 */
#include "game/level/data/LevelHolder.h"

#include "engine/core/Runtime.h"
#include "game/level/data/LevelManager.h"

LevelHolder& LevelHolder::Get() { return PerRun<LevelHolder>(); }

void LevelHolder::SelectMainLevel(int level) {
  GameType = ::GameType::Main;
  SelectedLevel = level;
  CurrentLevelData = LevelManager::GetCurrentLevelData(level, 1);
}

void LevelHolder::SelectEventLevel(const std::string& eventName, int level) {
  GameType = ::GameType::Event;
  // Set before the lookup below, which reads it.
  EventName = eventName;
  SelectedLevel = level;
  CurrentLevelData = LevelManager::GetCurrentLevelData(level, 1, GameType, EventName);
}
