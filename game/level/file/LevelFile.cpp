/*
 * Builds the sub levels of one level from their files, in a fixed order. Keys are checked first,
 * then the settings of the first file are read once and copied into each sub level, and then each
 * board gets its own grid and orders. Goals are checked last, when all boards are known.
 * LevelNotation turns the words into values and LevelChecks judges the result; a failure is
 * reported at the node that caused it.
 */
#include "game/level/file/LevelFile.h"

#include <set>

#include <fmt/core.h>

#include "game/level/file/LevelChecks.h"
#include "game/level/file/LevelNotation.h"

namespace {

// Applies when the file sets no patience and the order has no "@" of its own.
constexpr int kUsualPatience = 6;

void CheckKeys(const DataNode& file, bool isFirst) {
  const std::set<std::string> boardKeys{"idea", "grid", "plates", "patience", "orders"};
  const std::set<std::string> levelKeys{"spawn", "refill", "skewer", "randomCount", "goals", "stars"};
  for (const std::string& key : file.Keys()) {
    if (boardKeys.contains(key)) continue;
    if (!levelKeys.contains(key)) file[key].Fail("unknown setting");
    // Refused rather than ignored, as the value would have no effect here.
    if (!isFirst) file[key].Fail("only the first sub level sets this");
  }
}

// Whole numbers from 1 up, none below the one before.
std::vector<int> ReadAscending(const DataNode& list, size_t count) {
  std::vector<int> numbers;
  for (const DataNode& item : list.Items()) numbers.push_back(item.Int());
  // The size is compared first, so front() is not reached on an empty list. Equal neighbours pass:
  // 3 and 3 are valid bounds. Once the list is sorted, testing its first number covers the rest.
  if (numbers.size() != count || numbers.front() < 1 || !std::ranges::is_sorted(numbers)) {
    list.Fail(fmt::format("expected {} ascending numbers, from 1 up", count));
  }
  return numbers;
}

void ReadSpawnTable(const DataNode& file, LevelData& level) {
  const DataNode table = file["spawn"];
  for (const std::string& name : table.Keys()) {
    const DataNode entry = table[name];
    // The key describes the item and the value is its weight, so ReadItem gets the entry merely as
    // the place to report.
    FoodChanceDataInfo item = LevelNotation::ReadItem(name, entry);
    const bool isBox = item.tileType == TileType::Obstacle && item.obstacleType == ObstacleType::IngredientBox;
    // A box takes up four cells, and a refill could not supply them as one.
    if (isBox) entry.Fail("a box cannot fall in");
    item.value = entry.Float();
    if (item.value <= 0) entry.Fail("a weight is above 0");
    level.foodChanceDataInfosList.push_back(item);
  }
  // Random cells and "any" entries in orders choose from the plain foods.
  if (std::ranges::none_of(level.foodChanceDataInfosList, &FoodChanceDataInfo::IsPlainFood)) {
    table.Fail("expected at least one plain food");
  }

  // Without this setting the odds stay 0 to 1, so refills come from the whole table.
  if (!file.Has("refill")) return;
  const DataNode refill = file["refill"];
  const int plain = refill["plain"].Int(), whole = refill["table"].Int();
  // One side may be 0 but not both, since odds of 0 to 0 choose nothing.
  if (plain < 0 || whole < 0 || plain + whole == 0) refill.Fail("expected odds such as 3 to 1");
  level.levelFoodRandomizeBalance = static_cast<float>(plain);
  level.levelObstacleRandomizeBalance = static_cast<float>(whole);
}

void ReadGoals(const DataNode& goals, LevelData& level) {
  const std::vector<std::string> names = goals.Keys();
  // Tested before the loop, which indexes a list of exactly that many slots.
  if (names.size() > LevelData::kGoalSlots) goals.Fail(fmt::format("at most {} goals fit", LevelData::kGoalSlots));
  for (size_t slot = 0; slot < names.size(); ++slot) {
    const DataNode place = goals[names[slot]];
    LevelTargetProperty& goal = level.levelTargetList[slot];
    goal = LevelNotation::ReadGoal(names[slot], place);
    // Set after ReadGoal, whose result replaces the whole slot. Slots beyond the named goals stay
    // without a goal.
    goal.amount = place.Int();
    if (goal.amount < 1) place.Fail("a goal asks for at least 1");
  }
}

LevelData ReadSettings(const DataNode& file) {
  LevelData level;
  ReadSpawnTable(file, level);
  ReadGoals(file["goals"], level);
  if (file.Has("skewer")) {
    const auto bounds = ReadAscending(file["skewer"], 2);
    level.minVrellSize = bounds[0];
    level.maxVrellSize = bounds[1];
  }
  if (file.Has("randomCount")) {
    const auto bounds = ReadAscending(file["randomCount"], 2);
    level.minFoodAmountInOrder = bounds[0];
    level.maxFoodAmountInOrder = bounds[1];
  }
  // Left at 0 when absent, which makes StarScores answer its defaults.
  if (file.Has("stars")) {
    const auto stars = ReadAscending(file["stars"], 3);
    level.star1 = stars[0];
    level.star2 = stars[1];
    level.star3 = stars[2];
  }
  return level;
}

// The file draws the top row first.
void ReadGrid(const DataNode& grid, LevelData& level) {
  const std::vector<DataNode> rows = grid.Items();
  level.sizeY = static_cast<int>(rows.size());
  // The top row sets the width that the other rows must match.
  level.sizeX = rows.empty() ? 0 : static_cast<int>(LevelNotation::Split(rows.front().Text()).size());
  if (level.sizeX < 1 || std::max(level.sizeX, level.sizeY) > LevelData::kLargestSide) {
    grid.Fail(fmt::format("a board has 1 to {} cells each way", LevelData::kLargestSide));
  }
  for (int y = 0; y < level.sizeY; ++y) {
    // Reading from the last row up stores the cell at x, y under index y * sizeX + x, with y 0 at
    // the bottom.
    const DataNode& row = rows[level.sizeY - 1 - y];
    const std::vector<std::string> tokens = LevelNotation::Split(row.Text());
    if (std::ssize(tokens) != level.sizeX) row.Fail(fmt::format("expected {} cells, as in the first row", level.sizeX));
    for (int x = 0; x < level.sizeX; ++x) {
      level.listTileProperties.push_back(LevelNotation::ReadCell(tokens[x], row));
      level.listTileProperties.back().coordinate = {x, y};
    }
  }
  // Waits for the full grid, because a box reaches into the row above.
  LevelChecks::CheckBoxes(level, rows);
}

void ReadOrders(const DataNode& file, LevelData& level) {
  const int patience = file.Int("patience", kUsualPatience);
  for (const DataNode& place : file["orders"].Items()) {
    level.listOrderData.push_back(LevelNotation::ReadOrder(place, patience));
    // Needs the skewer bounds, random counts and spawn table that ReadSettings has already put
    // into the level.
    LevelChecks::CheckOrder(level.listOrderData.back(), level, place);
  }
  if (level.listOrderData.empty()) file["orders"].Fail("expected at least one order");
}

}  // namespace

std::vector<LevelData> ReadLevelFiles(const std::vector<DataNode>& files) {
  if (files.empty()) return {};
  for (size_t i = 0; i < files.size(); ++i) CheckKeys(files[i], i == 0);

  // The copies give later boards the settings that their own files may not contain.
  std::vector<LevelData> subLevels(files.size(), ReadSettings(files.front()));
  for (size_t i = 0; i < files.size(); ++i) {
    subLevels[i].isTileBackgroundActive = files[i].Bool("plates", true);
    ReadGrid(files[i]["grid"], subLevels[i]);
    ReadOrders(files[i], subLevels[i]);
  }

  const DataNode goals = files.front()["goals"];
  const std::vector<std::string> names = goals.Keys();
  // Follows the key order in which ReadGoals filled the slots, so slot and name belong together.
  for (size_t slot = 0; slot < names.size(); ++slot) LevelChecks::CheckGoal(slot, subLevels, goals[names[slot]]);
  return subLevels;
}
