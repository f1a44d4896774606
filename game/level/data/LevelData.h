#pragma once

#include <array>
#include <vector>

#include "game/board/grid/FoodChanceDataInfo.h"
#include "game/board/grid/TileProperty.h"
#include "game/level/data/LevelTargetProperty.h"
#include "game/level/data/OrderData.h"

// One board of a level with its orders, and the settings of the whole level. It is a plain value: every lookup answers
// a fresh copy, so nothing that happens in play reaches the next attempt.
struct LevelData {
  static constexpr int kGoalSlots = 4;
  static constexpr int kLargestSide = 7;

  bool isTileBackgroundActive = true;
  int sizeX = 0, sizeY = 0;
  int star1 = 0, star2 = 0, star3 = 0;
  int minVrellSize = 2, maxVrellSize = 8;
  // The bounds of a random count in an order; the upper one is never drawn.
  int minFoodAmountInOrder = 2, maxFoodAmountInOrder = 5;
  std::vector<LevelTargetProperty> levelTargetList = std::vector<LevelTargetProperty>(kGoalSlots);
  // Row by row, from the lower left.
  std::vector<TileProperty> listTileProperties;
  std::vector<OrderData> listOrderData;
  // The odds that a refill is a plain food, against a draw from the whole spawn table.
  float levelFoodRandomizeBalance = 0, levelObstacleRandomizeBalance = 1;
  std::vector<FoodChanceDataInfo> foodChanceDataInfosList;

  // The three thresholds, or the default ones for a level that names none.
  std::array<int, 3> StarScores() const {
    return star1 != 0 ? std::array{star1, star2, star3} : std::array{400, 800, 1200};
  }
};
