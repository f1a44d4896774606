/*
 * Writes small level files, loads them through LevelManager and checks the parsed board, orders,
 * goals and spawn table, or the message of the error that a faulty file raises. Read fills up a
 * partial set of settings to a complete level and loads it, and FaultOf wraps it to turn a
 * ContentError into text. Both share the level counter, so each call works on a file with a new
 * number. One further test loads every level that ships with the game.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/storage/Content.h"
#include "game/level/data/GeneralEventData.h"
#include "game/level/data/LevelManager.h"
#include "tests/support/EngineTest.h"

namespace {

using Settings = std::map<std::string, std::string>;
using testing::HasSubstr;

class LevelFileTest : public EngineTest {
 protected:
  // A sound level with some settings replaced, under a number of its own.
  LevelData Read(Settings settings) {
    // insert leaves keys that are already there alone, so a setting given by the test wins over
    // the default here.
    settings.insert({{"grid", R"(["m m", "t t"])"},
                     {"spawn", R"({"meat": 1, "tomato": 1})"},
                     {"goals", R"({"meat": 5})"},
                     {"orders", R"(["2 meat"])"}});
    std::vector<std::string> members;
    for (const auto& [key, value] : settings) members.push_back(fmt::format(R"("{}": {})", key, value));
    // The number goes up before the file is written, so the first level of a test is 101 and no
    // file is written twice. The outer pairs of braces are escapes that put the joined members
    // into one JSON object.
    WriteContent(fmt::format("levels/{}-1.json", ++level), fmt::format("{{{}}}", fmt::join(members, ",")));
    return LevelManager::GetCurrentLevelData(level, 1).value();
  }

  // Only a ContentError is turned into text. The answer for a level that loads contains neither a
  // path nor a fault, so a check that does not fire fails the comparison.
  std::string FaultOf(const Settings& settings) {
    try {
      Read(settings);
    } catch (const ContentError& error) {
      return error.what();
    }
    return "no fault";
  }

  int level = 100;
};

TEST_F(LevelFileTest, EveryShippedLevelPassesItsChecks) {
  for (const auto& [folder, type] :
       {std::pair{"levels", GameType::Main}, {"levels/events/ValentinesDay2022", GameType::Event}}) {
    for (const std::string& path : Content::List(folder)) {
      const std::string name = path.substr(path.rfind('/') + 1);
      // stoi stops at the first character that is not a digit: for 30-1.json it reads 30 from the
      // name and 1 from the part after the dash. Loading runs the checks, so a faulty file throws
      // here.
      const int number = std::stoi(name), subLevel = std::stoi(name.substr(name.find('-') + 1));
      EXPECT_TRUE(LevelManager::GetCurrentLevelData(number, subLevel, type, kValentinesEvent))
          << path << " is never played";
    }
  }
}

TEST_F(LevelFileTest, TheGridIsDrawnTopRowFirst) {
  const LevelData data = Read({{"grid", R"([". *k ~? *B", "#? #? F ?", "#? #? X H"])"}});
  // The text lists the top row first, but y counts from the bottom, so the first line of this grid
  // is y = 2. cell(3, 2) reads index 2 * 4 + 3 = 11, the last one.
  const auto cell = [&](int x, int y) { return data.listTileProperties.at(y * data.sizeX + x); };
  EXPECT_EQ(std::pair(data.sizeX, data.sizeY), std::pair(4, 3));
  EXPECT_EQ(cell(0, 2).tileType, TileType::None);
  EXPECT_TRUE(cell(1, 2).isFrozen && cell(1, 2).foodType == FoodType::Meatball);
  EXPECT_TRUE(cell(2, 2).isHologram && cell(2, 2).isFoodRandom);
  EXPECT_TRUE(cell(3, 2).isFrozen && cell(3, 2).obstacleType == ObstacleType::Balloon);
  EXPECT_TRUE(cell(0, 0).IsIngredientBox() && cell(0, 0).isFoodRandom);
  EXPECT_EQ(cell(2, 1).obstacleType, ObstacleType::Fire);
  EXPECT_EQ(cell(3, 1).tileType, TileType::Empty);
  EXPECT_EQ(cell(2, 0).obstacleType, ObstacleType::JokerBomb);
  EXPECT_EQ(cell(3, 0).obstacleType, ObstacleType::ValentineHeart);
}

TEST_F(LevelFileTest, OrdersGoalsAndTheSpawnTableAreWords) {
  const LevelData data = Read({{"spawn", R"({"meat": 3, "tomato": 1, "hologram onion": 0.5, "frozen heart": 2})"},
                               {"goals", R"({"ice": 1, "hologram onion": 2, "frozen heart": 3})"},
                               {"patience", "4"},
                               {"orders", R"(["2 meat, ? any @7", "combo tomato"])"}});
  // The @7 overrides the patience of 4 from the settings, which the second order falls back on. A
  // combo without a number asks for 2 of its food.
  EXPECT_EQ(data.listOrderData[0], (OrderData{7, {{FoodType::Meat, 2}, {.isFoodRandom = true}}}));
  EXPECT_EQ(data.listOrderData[1], (OrderData{4, {{FoodType::Tomato, 2}}, PinType::combo}));
  EXPECT_TRUE(data.foodChanceDataInfosList[2].isHologram);
  EXPECT_EQ(data.foodChanceDataInfosList[2].value, 0.5f);

  const auto& goals = data.levelTargetList;
  EXPECT_TRUE(goals[0].TakesFood(FoodType::Cheese, true, false));
  EXPECT_TRUE(goals[1].TakesFood(FoodType::Onion, false, true));
  EXPECT_FALSE(goals[1].TakesFood(FoodType::Onion, false, false));
  EXPECT_TRUE(goals[2].isFrozen && goals[2].obstacleType == ObstacleType::ValentineHeart);
  // Three goals are written, yet the fourth place exists and holds an inactive one.
  EXPECT_FALSE(goals[3].IsActiveGoal());
  // No stars are set here, so these are the default thresholds.
  EXPECT_EQ(data.StarScores(), (std::array{400, 800, 1200}));
}

TEST_F(LevelFileTest, AFaultNamesItsFileAndPlace) {
  // Each case replaces only the settings it names, and the sound defaults keep other checks from
  // firing first. Rows and orders are counted from 0 in the messages, box columns from 1: three
  // boxed cells side by side leave the third without a partner, hence column 3. For one meat and
  // two any, the default spawn table offers only meat and tomato, so the second any finds no food.
  const std::vector<std::pair<Settings, std::string>> cases{
      {{{"grid", R"(["m m", "t"])"}}, "grid[1]: expected 2 cells"},
      {{{"grid", R"(["m m m m m m m m"])"}}, "grid: a board has 1 to 7"},
      {{{"grid", "[]"}}, "grid: a board has 1 to 7"},
      {{{"grid", R"(["m z"])"}}, "grid[0]: unknown cell \"z\""},
      {{{"grid", R"(["m *F"])"}}, "unknown cell \"*F\""},
      {{{"grid", R"(["#m #m", "#m m"])"}}, "grid[1]: the box in column 1"},
      {{{"grid", R"(["#m #m #m", "#m #m #m"])"}}, "grid[1]: the box in column 3"},
      {{{"grid", R"(["#m #t", "#m #m"])"}}, "the box in column 1"},
      {{{"orders", "[]"}}, "orders: expected at least one order"},
      {{{"orders", R"(["2 meat", "2 meat @0"])"}}, "orders[1]: patience is at least 1"},
      {{{"orders", R"(["2 meat, 1 joker"])"}}, "orders[0]: nobody orders a joker"},
      {{{"orders", R"(["2 meat, 1 meat"])"}}, "named twice"},
      {{{"orders", R"(["1 meat, 1 onion, 1 tomato, 1 bread, 1 cheese"])"}}, "at most 4 foods"},
      {{{"orders", R"(["1 meat"])"}}, "the skewer takes 2 to 8"},
      {{{"orders", R"(["5 meat, ? tomato"])"}}, "the skewer takes 2 to 8"},
      {{{"orders", R"(["1 meat, 1 any, 1 any"])"}}, "no food left"},
      {{{"orders", R"(["two meat"])"}}, "\"two\" is not a whole number"},
      {{{"orders", R"(["combo meat, 1 tomato"])"}}, "one food"},
      {{{"goals", R"({"tomato": 5})"}}, "goals.tomato: nothing feeds"},
      {{{"goals", R"({"onion": 5})"}, {"orders", R"(["2 onion"])"}}, "nothing feeds"},
      {{{"goals", R"({"ice": 5})"}}, "nothing feeds"},
      {{{"goals", R"({"fire": 1})"}, {"grid", R"(["m F"])"}}, "nothing feeds"},
      {{{"goals", R"({"balloon": 1})"}, {"grid", R"(["m *B"])"}}, "nothing feeds"},
      {{{"goals", R"({"ice": 1, "frozen meat": 1})"}, {"grid", R"(["m *m"])"}}, "an earlier goal"},
      {{{"goals", R"({"meat": 0})"}}, "at least 1"},
      {{{"spawn", R"({"meat": 1, "box": 1})"}}, "spawn.box: a box cannot fall in"},
      {{{"spawn", R"({"frozen meat": 1})"}}, "at least one plain food"},
      {{{"stars", "[300, 200, 400]"}}, "stars: expected 3 ascending"},
      {{{"star", "[1, 2, 3]"}}, "star: unknown setting"},
  };
  for (const auto& [settings, fault] : cases) {
    const std::string message = FaultOf(settings);
    // level still holds the number that FaultOf has just used, so the message must name that very
    // file.
    EXPECT_THAT(message, testing::AllOf(HasSubstr(fmt::format("levels/{}-1.json", level)), HasSubstr(fault)));
  }
}

TEST_F(LevelFileTest, LaterSubLevelsShareTheSettingsAndMayFeedTheGoals) {
  // The second file has to exist before Read loads the first, because the ice that feeds the goal
  // lies only on this later board. Without it the ice goal would be a fault.
  WriteContent("levels/101-2.json", R"({"grid": ["*t t"], "orders": ["3 tomato"]})");
  Read({{"goals", R"({"ice": 1})"}, {"skewer", "[2, 3]"}});
  // This file sets no skewer size of its own; the 3 comes from the first sub level.
  EXPECT_EQ(LevelManager::GetCurrentLevelData(101, 2)->maxVrellSize, 3);
  EXPECT_FALSE(LevelManager::GetCurrentLevelData(101, 3));

  // FaultOf moves the counter from 101 to 102, so this file becomes the second part of the level
  // it loads, and its fault shows up while the first part is read.
  WriteContent("levels/102-2.json", R"({"grid": ["t t"], "orders": ["2 tomato"], "stars": [1, 2, 3]})");
  EXPECT_THAT(FaultOf({}), HasSubstr("102-2.json: stars: only the first sub level"));
}

}  // namespace
