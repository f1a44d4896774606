/*
 * Checks what a serve does to the board: melting, bursting, burning, bombs, hologram merges,
 * falling and refilling. Boards are written as rows from top to bottom, while cells are {column,
 * row} with row 0 at the bottom. Most tests open a board, serve a chain of cells and compare the
 * settled board with an expected one. Those that care about the time in between use Send and watch
 * the frames before Settle.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/board/food/FoodController.h"
#include "game/level/flow/GameManager.h"
#include "tests/support/BoardTest.h"

namespace {

using CascadeTest = BoardTest;

// Every chain is the two left cells of the bottom row, which is perfect when both are meat. Refills are lettuce.
TEST_F(CascadeTest, OneServeOnSmallBoards) {
  // Read a case column by column, from the bottom. In the first, the left column m, p, gap, t, *o
  // loses its m and becomes p, t, gap, *o, l: foods drop past the gap, and the refill comes in on
  // top. In the third, the balloon stays put, so the served cell beneath it is refilled under it.
  const struct {
    const char* name;
    Rows before, after;
  } cases[]{
      {"foods fall past gaps and obstacles, with their ice and holograms",
       {"*o ~p", "t o", ". B", "p t", "m m"},
       {"l l", "*o ~p", ". B", "t o", "p t"}},
      {"ice melts beside a perfect skewer, but not across a corner", {"*o t *p", "m m *t"}, {"l l *p", "o t t"}},
      {"a wrong skewer melts and opens nothing", {"*o B m", "t t X"}, {"l B m", "*o l X"}},
      {"ice melts beside fire after any serve", {"m o *p", "t t F"}, {"l l p", "m o F"}},
      {"holograms pair upward, and the third stays", {"t t ~o", "t t ~o", "m m ~o"}, {"l l l", "t t ~o", "t t o"}},
      {"holograms that fall side by side merge in the next pass", {"t ~o p", "m m ~o"}, {"l l l", "t o p"}},
      {"frozen, diagonal and unlike holograms stay", {"t t ~p *~p", "m m ~o ~p"}, {"l l ~p *~p", "t t ~o ~p"}},
      {"balloons and hearts burst, frozen or not", {"o t p", "*B H B", "m m t"}, {"l l p", "l l B", "o t t"}},
      {"a bomb converts the plain foods around it where they stand",
       {"o o o o", "t t *t ~p", "m m X p"},
       {"l l o o", "o o *t ~p", "t j j j"}},
      {"two bombs share the cells between them", {"t t t", "X X p", "m m o"}, {"l l j", "j j j", "j j j"}},
      {"a frozen bomb goes off, then thaws", {"o t p", "m m *X"}, {"l l j", "o j j"}},
  };
  for (const auto& [name, before, after] : cases) {
    SCOPED_TRACE(name);
    phone.Kill();
    Open(before);
    // Makes sure the board was built as written, so that a misread row is not taken for a wrong
    // cascade.
    ASSERT_EQ(Board(), before);
    Serve({{0, 0}, {1, 0}});
    EXPECT_EQ(Board(), after);
  }
}

TEST_F(CascadeTest, InputIsBackWithinTwoSecondsAndRefillsStayOffTheCards) {
  Open({"m m m m m", "m m m m m"}, {.orders = {"5 meat"}});
  // Send does not wait for the cascade, which leaves room to install the frame hook below before
  // Settle runs it.
  Send({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  const double start = Time::Game();
  // One unit above the centre of the top row. A refill may be higher than this only while it is
  // hidden.
  const float ceiling = At({0, 1})->Object()->Position().y + 1;
  phone.afterFrame = [&] {
    for (const Tile& tile : GridManager::Instance->listTileController) {
      const Node food = tile->foodController->FoodMeshObject();
      EXPECT_FALSE(food && food->Position().y > ceiling && Sight::IsShown(food));
    }
  };
  Settle();
  // The hook refers to a local variable of this test, so it must be gone before the test returns.
  phone.afterFrame = nullptr;
  EXPECT_LT(Time::Game() - start, 2.1);
}

TEST_F(CascadeTest, ASkewerOfOneFoodCanBeServed) {
  // The skewer's range is its least and greatest number of foods; a least of 1 is what lets a
  // single food be served.
  Open({"o", "m"}, {.orders = {"1 meat"}, .skewer = "[1, 8]"});
  Serve({{0, 0}});
  EXPECT_EQ(Board(), (Rows{"l", "o"}));
}

TEST_F(CascadeTest, AHologramThatOutfliesItsPartnerLeavesNoGhost) {
  Open({"m m ~o ~o"});
  // Stretches the merge to a full second. The pair must still end as one plain onion in the left
  // cell, with a refill in the right one.
  GridManager::Instance->hologramMergeAnimationTime = 1;
  Serve({{0, 0}, {1, 0}});
  EXPECT_EQ(Board(), Rows{"l l o l"});
}

TEST_F(CascadeTest, ABoxOpensAtItsThirdHitAfterBombsAndBeforeBalloons) {
  Open({"m m m #o #o", "m m m #o #o", "m m m B  t", "m X m m  m"}, {.spawn = R"({"meat": 1})"});
  // Meat refills the two served cells, so the same chain can hit the box twice from its left side.
  for (int hit = 1; hit <= 2; ++hit) Serve({{1, 3}, {2, 3}});
  EXPECT_EQ(Board()[0], "m m m #o #o");
  // This chain touches the bomb and the balloon side by side, but the box only corner to corner,
  // from {2, 1} to {3, 2}. Once the balloon is gone, the box's onions in that column drop by one.
  Serve({{2, 0}, {2, 1}});
  using enum ObstacleType;
  EXPECT_THAT(GameManager::Instance->openedObstacleTypes, testing::ElementsAre(JokerBomb, IngredientBox, Balloon));
  EXPECT_EQ(Board(), (Rows{"m m m m o", "m m m o o", "j j m o t", "j j m m m"}));
}

TEST_F(CascadeTest, ACellClaimedByOneBombCanBeConvertedByTheNext) {
  Open({"m X m X m", "m t m t m"}, {.spawn = R"({"meat": 1})"});
  Serve({{0, 0}, {0, 1}});
  // The first bomb turned columns 1 and 2 into jokers. Serving the lower two drops the upper ones
  // and puts new meat in {2, 1}, a cell the first bomb had converted and the second one must
  // convert again.
  Serve({{2, 0}, {1, 0}});  // two jokers, clear of the second bomb
  ASSERT_EQ(Board(), (Rows{"m m m X m", "m j j t m"}));
  Serve({{4, 0}, {4, 1}});
  EXPECT_EQ(Board()[0], "m m j j m");
}

TEST_F(CascadeTest, FoodBesideFireBurnsOnTheFourthServeAndItsAshLastsFourMore) {
  Open({"m m . t .", "m m F o F"}, {.spawn = R"({"meat": 1})"});
  for (int serve = 1; serve <= 8; ++serve) {
    Serve({{0, 0}, {0, 1}});
    // The onion burns at serve 4, and the ash gives way at serve 8 to the tomato waiting above it.
    EXPECT_EQ(Board()[1].substr(4), serve < 4 ? "F o F" : serve < 8 ? "F A F" : "F t F") << serve;
    // The burn mark warns for one serve only, the last before the onion turns to ash.
    EXPECT_EQ(At({3, 0})->foodController->foodBurnSpriteRenderer->IsLive(), serve == 3) << serve;
  }
}

TEST_F(CascadeTest, WhatBefallsTheCellsIsReported) {
  Open({"B *t . . ~p ~p", "m m  H F o  ."}, {.spawn = R"({"meat": 1})"});
  Serve({{0, 0}, {1, 0}});
  // The first serve already counted against the onion beside the fire, so three more make the four
  // it takes to burn.
  for (int serve = 2; serve <= 4; ++serve) Serve({{0, 0}, {0, 1}});
  const AnalyticsRecord expected[]{{"melted", {{"value", "Tomato"}}},
                                   {"obstacle_opened", {{"value", "Balloon"}}},
                                   {"obstacle_opened", {{"value", "ValentineHeart"}}},
                                   {"food_converted", {{"value", "HologramMerge"}}},
                                   {"burned", {{"value", "Onion"}}}};
  const auto reported = phone.Services().Analytics(AnalyticsService::Event);
  // Exactly one record each: a missing report fails, and so does a repeated one.
  for (const auto& event : expected) EXPECT_EQ(std::ranges::count(reported, event), 1) << event.values.at("value");
}

TEST_F(CascadeTest, AFoodThatFallsInBesideFireStartsWithAServeToSpare) {
  Open({"o t .", "m m F"});
  Serve({{0, 0}, {1, 0}});
  // The tomato has dropped from {1, 1} into the cell beside the fire, and the serve that brought
  // it there is already over.
  EXPECT_EQ(At({1, 0})->TileHealth(), 4);
}

TEST_F(CascadeTest, ARefilledBalloonBringsItsIce) {
  // The weights make a frozen balloon all but certain in both refilled cells.
  Open({"m m"}, {.spawn = R"({"frozen balloon": 1000000, "lettuce": 1})"});
  Serve({{0, 0}, {1, 0}});
  EXPECT_EQ(Board(), Rows{"*B *B"});
}

}  // namespace
