#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/board/grid/FoodChanceDataInfo.h"

struct LevelData;

// The running level's spawn table, from which random cells and every refill are drawn.
class FoodChanceManager : public Component {
 public:
  static inline Ref<FoodChanceManager> Instance;

  std::vector<FoodChanceDataInfo> foodChanceDataInfos;
  // The odds that a refill is a plain food, against a draw from the whole table.
  float foodChanceBalance = 1;
  float obstacleChanceBalance = 0;

  void OnCreate() override { Instance = this; }

  // A level without a table gets every food at equal odds.
  void LoadFoodChanceSettings(LevelData& levelData);
  FoodChanceDataInfo GetRandomFoodChanceDataInfo() const;
  FoodType GetOnlyFoodWithChance() const;
  // The plain foods of the table, once for each entry.
  std::vector<FoodType> GetAvailableFoodList(const std::vector<FoodType>& exceptList) const;
};
