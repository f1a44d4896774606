/*
 * Copies a level's weighted table and balances, then answers random draws from that copy.
 * LoadFoodChanceSettings has to run before the draws, which do not change the table. One draw
 * covers all entries, the other only plain foods.
 */
#include "game/board/grid/FoodChanceManager.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "game/foundation/util/Extension.h"
#include "game/level/data/LevelData.h"

void FoodChanceManager::LoadFoodChanceSettings(LevelData& levelData) {
  foodChanceDataInfos = levelData.foodChanceDataInfosList;
  if (foodChanceDataInfos.empty()) {
    for (const FoodType food : EnumValues<FoodType>()) foodChanceDataInfos.push_back({.foodType = food});
  }
  // When neither balance reaches 1, as with 0.6 and 0.4, they become 1 and 0, in the level data
  // too.
  if (levelData.levelFoodRandomizeBalance < 1 && levelData.levelObstacleRandomizeBalance < 1) {
    levelData.levelFoodRandomizeBalance = 1;
    levelData.levelObstacleRandomizeBalance = 0;
  }
  foodChanceBalance = levelData.levelFoodRandomizeBalance;
  obstacleChanceBalance = levelData.levelObstacleRandomizeBalance;
}

FoodChanceDataInfo FoodChanceManager::GetRandomFoodChanceDataInfo() const {
  std::vector<std::pair<FoodChanceDataInfo, float>> weights;
  for (const auto& entry : foodChanceDataInfos) weights.emplace_back(entry, entry.value);
  return Extension::GetValue(weights);
}

FoodType FoodChanceManager::GetOnlyFoodWithChance() const {
  std::vector<FoodChanceDataInfo> entries = foodChanceDataInfos;
  // Without the entries of no weight, the total below is above 0.
  std::erase_if(entries, [](const auto& entry) { return !entry.IsPlainFood() || entry.value <= 0; });
  if (entries.empty()) {
    Log::Error("Data is not have any normal food for random!");
    return FoodType::Meat;
  }
  float total = 0;
  for (const auto& entry : entries) total += entry.value;
  const float draw = Random::Range(0.0f, total);
  float sum = 0;
  for (const auto& entry : entries) {
    sum += entry.value;
    // With weights 1, 2 and 1, a draw of 1.5 passes the first sum, 1, and takes the second entry,
    // whose sum is 3.
    if (sum > draw) return entry.foodType;
  }
  return entries.back().foodType;  // the draw was the whole sum
}

// Weights play no part here, so an entry of weight 0 is listed as well.
std::vector<FoodType> FoodChanceManager::GetAvailableFoodList(const std::vector<FoodType>& exceptList) const {
  std::vector<FoodType> foods;
  for (const auto& entry : foodChanceDataInfos) {
    if (entry.IsPlainFood() && std::ranges::count(exceptList, entry.foodType) == 0) foods.push_back(entry.foodType);
  }
  return foods;
}
