#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Assets.h"
#include "game/data/LevelTypes.h"

// The backdrop of a range of levels, and the tint of the board's border in front of it.
struct LevelBackgroundInfo {
  // Both ends included.
  std::array<int, 2> levelRange{};
  AssetReference levelBackgroundAsset;
  Material outlineMaterial;

  bool Holds(int level) const { return levelRange[0] <= level && level <= levelRange[1]; }
};

inline namespace Data {

// The backdrops of the main levels, or of one event.
struct LevelBackgroundsData {
  GameType gameType = GameType::Main;
  std::string eventName;
  std::vector<LevelBackgroundInfo> levelRangeBackgroundInfos;
};

}  // namespace Data

// Chooses and places the backdrop of the selected level.
class LevelBackgroundManager : public Component {
 public:
  static inline Ref<LevelBackgroundManager> Instance;

  std::vector<LevelBackgroundsData> levelBackgroundsDataList;
  Node backgroundParent;
  // One of the list, from LoadBackground on.
  const LevelBackgroundsData* currentBackgroundData = nullptr;

  void OnCreate() override { Instance = this; }

  const LevelBackgroundsData* GetLevelBackgroundData() const;
  // The entry whose range holds the selected level, or null.
  const LevelBackgroundInfo* CurrentInfo() const;
  // Ends in "onCompleteBackgroundLoad".
  void LoadBackground();
  void CreateBackground() const;
};
