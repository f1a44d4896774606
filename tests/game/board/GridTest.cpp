/*
 * Covers how a grid is built and filled: the border pieces, random cells, refills and a rebuild in
 * the middle of a touch. Chance is taken out by lopsided weights, such as a million to one, so a
 * random board can be compared with a fixed one. Some tests write into the live spawn table after
 * Open, which changes later draws but not the cells already there.
 */
#include "game/board/grid/FoodChanceManager.h"
#include "game/board/grid/GridCreateHandler.h"
#include "game/board/outline/OutlineController.h"
#include "game/board/outline/OutlineManager.h"
#include "game/level/data/LevelManager.h"
#include "tests/support/BoardTest.h"

namespace {

using GridTest = BoardTest;
using testing::UnorderedElementsAre;

std::vector<std::string> BorderOf(const Tile& tile) {
  std::vector<std::string> names;
  // The first seven characters of a piece's name are the same for all and are cut off. A name
  // shorter than that would make substr throw.
  for (const auto& piece : tile->outlineManager->listOutlines) names.push_back(piece->Object()->name.substr(7));
  return names;
}

TEST_F(GridTest, TheBorderFollowsTheBoardsShape) {
  Open({"m . .", ". m m", ". m m"});
  // The bottom right corner of the square of four. {1, 1} below is its upper left corner, which
  // meets the lone cell at {0, 2} only diagonally and so takes the concave pieces.
  EXPECT_THAT(BorderOf(At({2, 0})), UnorderedElementsAre("FlatDown", "FlatRight", "ConvexDownRight",
                                                         "FlatMergerUpRight-Right", "FlatMergerDownLeft-Down"));
  EXPECT_THAT(BorderOf(At({1, 1})), UnorderedElementsAre("FlatUp", "FlatLeft", "ConcaveUpLeft-Up", "ConcaveUpLeft-Left",
                                                         "FlatMergerUpRight-Up", "FlatMergerDownLeft-Left"));
  EXPECT_THAT(BorderOf(At({0, 0})), testing::IsEmpty());
  EXPECT_NEAR(GridManager::Instance->centerOfGrid.x, 0, 1e-4f);
}

TEST_F(GridTest, RandomCellsAreDrawnFromTheSpawnTableAndABoxNeverHoldsJokers) {
  Open({"#? #? *?", "#? #? ~?", "m  m  ?"}, {.spawn = R"({"joker": 1000000, "onion": 1})"});
  // With jokers ruled out inside a box, onion is the only entry left to draw, in spite of its
  // weight of 1.
  EXPECT_EQ(Board(), (Rows{"#o #o *j", "#o #o ~j", "m m j"}));
}

TEST_F(GridTest, ARefillThatDrawsABoxTakesAPlainFood) {
  Open({"m m"});
  // This entry outweighs the rest of the table, so nearly every draw lands on it and the refill
  // has to fall back to a food.
  FoodChanceManager::Instance->foodChanceDataInfos.push_back({.tileType = TileType::Obstacle, .value = 1e6f});
  Serve({{0, 0}, {1, 0}});
  EXPECT_EQ(Board(), Rows{"l l"});
}

TEST_F(GridTest, ADrawOfTheWholeSumTakesTheLastFoodThatHasAWeight) {
  Open({"m m"});
  // So small a sum that every other draw is rounded up to all of it.
  FoodChanceManager::Instance->foodChanceDataInfos = {
      {.foodType = FoodType::Onion, .value = std::numeric_limits<float>::denorm_min()},
      {.foodType = FoodType::Tomato, .value = 0}};
  // About half the draws hit the full sum, so thirty are practically sure to include one. Falling
  // through to the last entry would give the tomato, whose weight is 0.
  for (int draw = 0; draw < 30; ++draw)
    ASSERT_EQ(FoodChanceManager::Instance->GetOnlyFoodWithChance(), FoodType::Onion);
}

TEST_F(GridTest, ARebuildUnderAHeldFingerLeavesNothingOfTheOldGrid) {
  phone.WriteContent(fmt::format("levels/{}-2.json", kLevel),
                     R"({"grid": ["#t #t", "#t #t", "m m"], "patience": 9, "orders": ["2 meat", "2 meat"]})");
  Open({"F X o", "m m o"});
  // The finger stays down across the rebuild, with two cells of the old grid already touched. The
  // new grid has another shape, so a cell kept from the old one would show in the chain or the
  // next serve.
  phone.Press(Screen({0, 0}));
  phone.MoveTo(Screen({1, 0}));
  GridCreateHandler::Instance->CreateGrid(LevelManager::GetCurrentLevelData(kLevel, 2).value());
  Settle();
  EXPECT_EQ(Chain(), Cells());
  phone.Lift({0, 0});
  Serve({{0, 0}, {1, 0}});
  // The serve hits the box from below once, which is not enough to open it.
  EXPECT_EQ(Board(), (Rows{"#t #t", "#t #t", "l l"}));
}

}  // namespace
