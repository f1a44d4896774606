/*
 * Tests a parsed level for what would leave it unplayable: orders that no skewer can hold, broken
 * boxes, and goals that cannot be fed. CheckOrder and CheckBoxes look at one board, while
 * CheckGoal weighs the boards of a level together. The helpers list what a board can hold and
 * match it against a goal. The level's settings, spawn table included, must be filled in before
 * these checks run.
 */
#include "game/level/file/LevelChecks.h"

#include <set>

#include <fmt/core.h>

namespace LevelChecks {
namespace {

using Item = FoodChanceDataInfo;

std::set<FoodType> PlainFoods(const LevelData& level) {
  std::set<FoodType> foods;
  for (const Item& item : level.foodChanceDataInfosList) {
    if (item.IsPlainFood()) foods.insert(item.foodType);
  }
  return foods;
}

// Everything that can stand on this board: what it is built with, and what can fall in.
std::vector<Item> ItemsOn(const LevelData& level) {
  std::vector<Item> items = level.foodChanceDataInfosList;
  for (const TileProperty& cell : level.listTileProperties) {
    if (cell.tileType != TileType::Food && cell.tileType != TileType::Obstacle) continue;
    // A random cell is listed once for each plain food it may become.
    for (FoodType food : cell.isFoodRandom ? PlainFoods(level) : std::set{cell.foodType}) {
      items.push_back({food, cell.tileType, cell.obstacleType, cell.isHologram, cell.isFrozen});
    }
  }
  return items;
}

// The food that an item is or turns into.
std::optional<FoodType> FoodOf(const Item& item) {
  // A meat box therefore feeds a plain meat goal.
  if (item.tileType == TileType::Food || item.obstacleType == ObstacleType::IngredientBox) return item.foodType;
  if (item.obstacleType == ObstacleType::JokerBomb) return FoodType::Joker;
  return {};
}

// Only a perfect skewer feeds a goal, so a food has to be ordered. A joker fits any order.
bool IsOrdered(FoodType food, const LevelData& level) {
  const bool canBeDrawn = PlainFoods(level).contains(food);
  for (const OrderData& order : level.listOrderData) {
    for (const auto& entry : order.listFoodIngredientData) {
      // An "any" entry can ask for whatever plain food the table spawns, so it counts as ordering
      // each of them.
      if (entry.isFoodRandom ? canBeDrawn : entry.foodType == food) return true;
    }
  }
  return food == FoodType::Joker;
}

bool Feeds(const Item& item, const LevelTargetProperty& goal, const LevelData& level) {
  if (goal.levelTargetType == LevelTargetType::Obstacle) {
    // Ice must match exactly, and fire never feeds a goal.
    return item.tileType == TileType::Obstacle && item.obstacleType == goal.obstacleType &&
           item.obstacleType != ObstacleType::Fire && item.isFrozen == goal.isFrozen;
  }
  // A goal with a state is fed by the state alone, so no order has to name its food.
  if (goal.isFrozen || goal.isHologram) return goal.TakesFood(item.foodType, item.isFrozen, item.isHologram);
  return FoodOf(item) == goal.foodType && IsOrdered(goal.foodType, level);
}

// Tried both ways round, since either goal may be the wider one. "ice" overlaps "frozen meat", but
// not plain "meat".
bool Overlap(const LevelTargetProperty& a, const LevelTargetProperty& b) {
  const auto takesAllOf = [](const LevelTargetProperty& block, const LevelTargetProperty& food) {
    return food.levelTargetType == LevelTargetType::Food &&
           block.TakesFood(food.foodType, food.isFrozen, food.isHologram);
  };
  return takesAllOf(a, b) || takesAllOf(b, a);
}

}  // namespace

void CheckOrder(const OrderData& order, const LevelData& level, const DataNode& place) {
  if (order.health < 1) place.Fail("patience is at least 1");
  if (order.listFoodIngredientData.size() > OrderData::kMostFoods) {
    place.Fail(fmt::format("an order has at most {} foods", OrderData::kMostFoods));
  }

  const int fewest = std::max(level.minFoodAmountInOrder, level.minVrellSize);
  // One is taken off because the upper bound is never drawn: the default settings give counts of 2
  // to 4. The outer max keeps the range from turning empty, as with bounds of 3 and 3.
  const int most = std::max(fewest, std::min(level.maxFoodAmountInOrder, level.maxVrellSize) - 1);
  int least = 0, largest = 0;
  std::set<FoodType> named;
  for (const auto& entry : order.listFoodIngredientData) {
    // An open count adds its whole range. By default, "? meat, ? onion" spans 4 to 8 and fits a
    // skewer of 2 to 8, while a third open count could reach 12 and fails.
    least += entry.foodCount > 0 ? entry.foodCount : fewest;
    largest += entry.foodCount > 0 ? entry.foodCount : most;
    if (entry.isFoodRandom) continue;
    if (entry.foodType == FoodType::Joker) place.Fail("nobody orders a joker");
    if (!named.insert(entry.foodType).second) place.Fail("a food is named twice");
  }
  if (!order.IsCombo() && (least < level.minVrellSize || largest > level.maxVrellSize)) {
    place.Fail(fmt::format("the skewer takes {} to {} foods", level.minVrellSize, level.maxVrellSize));
  }

  // Each entry needs a food of its own. If the table spawns only meat and onion, "2 meat, 1 any, 1
  // any" has two foods for three entries and fails.
  std::set<FoodType> choice = PlainFoods(level);
  choice.erase(FoodType::Joker);
  choice.merge(named);
  if (choice.size() < order.listFoodIngredientData.size()) place.Fail("the spawn table has no food left for \"any\"");
}

void CheckBoxes(const LevelData& level, const std::vector<DataNode>& rows) {
  // A working copy, in which the cells of a finished box are cleared so that they do not start
  // another one.
  std::vector<TileProperty> cells = level.listTileProperties;
  for (int y = 0; y < level.sizeY; ++y) {
    for (int x = 0; x < level.sizeX; ++x) {
      // Held by value, because the first cell cleared below is the pivot itself. The scan runs
      // from the lower left, so the pivot is the lower left corner of its square.
      const TileProperty pivot = cells[y * level.sizeX + x];
      if (!pivot.IsIngredientBox()) continue;
      for (const auto& [cellX, cellY] : {std::pair{x, y}, {x + 1, y}, {x, y + 1}, {x + 1, y + 1}}) {
        TileProperty* cell = cellX < level.sizeX && cellY < level.sizeY ? &cells[cellY * level.sizeX + cellX] : nullptr;
        if (!cell || !cell->IsIngredientBox() || cell->foodType != pivot.foodType ||
            cell->isFoodRandom != pivot.isFoodRandom) {
          // The rows come top first: on a board of 5 rows, y 0 is rows[4].
          rows[level.sizeY - 1 - y].Fail(fmt::format("the box in column {} is not a square of four like cells", x + 1));
        }
        *cell = {};
      }
    }
  }
}

void CheckGoal(size_t slot, const std::vector<LevelData>& subLevels, const DataNode& place) {
  const auto& goals = subLevels.front().levelTargetList;
  for (size_t earlier = 0; earlier < slot; ++earlier) {
    if (Overlap(goals[earlier], goals[slot])) place.Fail("an earlier goal counts the same cells");
  }
  for (const LevelData& level : subLevels) {
    // One board that feeds the goal is enough for the level.
    if (std::ranges::any_of(ItemsOn(level), [&](const Item& item) { return Feeds(item, goals[slot], level); })) return;
  }
  place.Fail("nothing feeds this goal");
}

}  // namespace LevelChecks
