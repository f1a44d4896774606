#pragma once

#include <string>
#include <vector>

#include "game/data/ChefTypes.h"
#include "game/data/LevelTypes.h"

// A level that opens with a tutorial. The script follows the level through its sub levels itself.
struct TutorialLevelInfo {
  TutorialType tutorialType = TutorialType::FirstPlay;
  int level = 0;
  int subLevel = 1;
};

// The tutorials of the main levels, or those of the event.
struct TutorialLevelData {
  GameType gameType = GameType::Main;
  std::string eventName;
  std::vector<TutorialLevelInfo> tutorialLevelInfoList;

  // Reads content/tables/tutorials.json.
  static std::vector<TutorialLevelData> LoadAll();
};
