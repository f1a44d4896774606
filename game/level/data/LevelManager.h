#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/level/data/LevelData.h"

class EventLevelController;

inline namespace Game {

// Finds levels by their number; the lookups need no instance. The one in the main menu also unlocks the buttons of the
// event map when it starts.
class LevelManager : public Component {
 public:
  static inline Ref<LevelManager> Instance;
  static constexpr int kMostSubLevels = 19;

  // "Levels/12-1", or "Events/ValentinesDay2022/3-1".
  static std::string GetLevelDataResourcePath(int currentLevel, int currentSubLevel, GameType gameType,
                                              const std::string& eventName);
  // None when there is no such level. A faulty file throws a ContentError.
  static std::optional<LevelData> GetCurrentLevelData(int level, int subLevel, GameType gameType = GameType::Main,
                                                      const std::string& eventName = {});
  static std::vector<LevelData> GetSubLevels(int level, GameType gameType, const std::string& eventName);
  // What is played in place of a level that cannot be found.
  static LevelData GetFallbackLevelData();

  std::vector<Ref<EventLevelController>> valentinesLevelControllerList;
  int valentinesReachedLevel = 1;

  void OnCreate() override { Instance = this; }
  void OnStart() override;
  void LoadUserValentinesLevelLock();
};

}  // namespace Game
