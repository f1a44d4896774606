#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/level/data/GeneralEventData.h"
#include "game/level/data/LevelData.h"

// The player's choice of level, which the menus fill and the game scene reads. It lasts the run and is never saved.
struct LevelHolder {
  static LevelHolder& Get();

  ::GameType GameType = ::GameType::Main;
  // Means something only while the game type is Event.
  std::string EventName;
  int SelectedLevel = 0;
  // 0 stands for the first.
  int SelectedSubLevel = 0;
  // The first sub level. Without it, the game scene looks it up.
  std::optional<LevelData> CurrentLevelData;
  std::vector<SupportType> SelectedSupports;

  // These two fill the choice as a level's button does.
  void SelectMainLevel(int level);
  void SelectEventLevel(const std::string& eventName, int level);

  bool IsEvent() const { return GameType == ::GameType::Event; }
  bool IsValentinesLevel() const { return IsEvent() && EventName == kValentinesEvent; }
};
