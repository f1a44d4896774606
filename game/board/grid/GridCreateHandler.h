#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

struct LevelData;

// Builds a level's board, and builds it again for each further sub level. Every piece arrives from the asset loader, so
// the build is a chain of steps, each started by the end of the one before: columns, cells, their ice, holograms and
// obstacles, foods and border, order cards, and last GameManager::AfterGameLoad.
class GridCreateHandler : public Component {
 public:
  static inline Ref<GridCreateHandler> Instance;

  int subLevelCount = 0;
  // The build's own copy, so that its draws never reach the level asset.
  std::shared_ptr<LevelData> currentLevelData;
  // The levels whose sub levels bring orders of their own.
  std::vector<int> importingOrderLevels{1};

  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OnDisable() override;

  void CreateGrid(const LevelData& levelData);
  // From CreateGrid until just before GameManager::AfterGameLoad.
  bool IsBuilding() const { return isBuilding_; }
  // Whether a grid is built and stands at its full size, so that its cells are where they will stay.
  bool IsGridReady() const;
  bool CurrentLevelNeedImportOrderData() const;
  // Like the level's own switch, but leaves the settings button alone.
  void SetInteractionsActiveness(bool active, bool powerUpActive);

  void OnCompleteColumnCreating();
  void OnCompleteGridCreating();
  void OnCompleteObstacleCreating();
  void OnCompleteFoodMeshCreating();
  // The order queue calls this after its last card.
  void OnCompleteOrderCreating();

  // Developer tools.
  void GetLevelSubLevelInfo(int currentLevel);
  void LoadLevelData(int currentLevel, int subLevel);

 private:
  bool isBuilding_ = false;
};
