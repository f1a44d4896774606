#pragma once

#include <vector>

#include "engine/scene/Assets.h"
#include "game/board/tile/Tile.h"
#include "game/data/BoardTypes.h"

class ObstacleController;

struct ObstacleData {
  // By ObstacleType.
  std::vector<AssetReference> obstacles;
};

// Makes the board's obstacles and runs their turns: the openings after a perfect serve, and the fire after every
// serve. An obstacle takes part from the arrival of its object until it opens.
class ObstacleManager : public Component {
 public:
  using Obstacles = std::vector<Ref<ObstacleController>>;

  static inline Ref<ObstacleManager> Instance;

  ObstacleData obstacleData;
  std::vector<ObstacleType> obstacleOpenPriorityList{ObstacleType::JokerBomb, ObstacleType::IngredientBox,
                                                     ObstacleType::Balloon, ObstacleType::ValentineHeart};

  Obstacles listObstacleControllers;
  // Obstacles that do not react to a chain beside them.
  Obstacles waitingToOpenObstacleControllers;
  std::vector<FoodType> ingredientBoxFoodTypes;
  // The cells that a bomb of this serve has claimed.
  Tiles busyTileList;

  // Creation (ObstacleManager.cpp).
  void OnCreate() override { Instance = this; }
  Obstacles GetObstaclesToList(ObstacleType obstacleTypeToFind) const;
  const AssetReference& GetObstacleAsset(ObstacleType type) const;
  void CreateObstacle(ObstacleType obstacleType, const Tiles& tileControllers, bool isInit);
  void CreateObstacle(const Tiles& tilesToBeConverted, bool isInit);
  void CreateIngredientBox(const Tiles& pivotTiles);
  void CreateBombWithAnimation(const Tile& tileController);
  // For a grid that is being replaced.
  void ForgetObstacles();

  // Openings (ObstacleManager.cpp).
  Routine ObstacleOpenEvents();
  Routine ObstacleEvents(ObstacleType type);
  // Without a list, the chain.
  static bool IsNeighbourSelected(const Ref<ObstacleController>& obstacle, const Tiles* selectedList = nullptr);
  void CheckObstacleNearVrell();

  // Fire (ObstacleFire.cpp).
  Routine UpdateFireHealth();

 private:
  void Register(const Tile& tile, const Node& object, const Tiles& covered);

  Tiles GetEffectedList() const;
  void UpdateEffect(const Tile& tile);
  Routine LockFireSfx();

  bool isPlayFireSfx_ = false;
};
