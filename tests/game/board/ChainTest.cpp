/*
 * Covers how touches build and edit the chain of foods, and the line drawn through it. A press, a
 * move and a lift go through the same simulated phone as in play, and the chain is read back in
 * the order in which foods joined. Chains outlive a lift, so the steps within a test build on one
 * another; a drag that starts away from the chain's last food begins a new one.
 */
#include "engine/render/LineRenderer.h"
#include "game/board/tile/FingerManager.h"
#include "game/board/vrell/VrellManager.h"
#include "tests/support/BoardTest.h"

namespace {

// The board has three cells that can't join, all near the bottom: ice at {0, 0}, a hologram at {3,
// 0} and fire at {3, 1}. The skewer takes two to five foods.
class ChainTest : public BoardTest {
 protected:
  ChainTest() {
    Open({"m  m m m",  //
          "m  m m m",  //
          "m  m m F",  //
          "*m m m ~m"},
         {.skewer = "[2, 5]"});
  }
};

TEST_F(ChainTest, ADragThreadsNeighboursUntilTheSkewerIsFull) {
  Drag({{0, 1}, {1, 2}, {2, 3}});
  EXPECT_EQ(Chain(), (Cells{{0, 1}, {1, 2}, {2, 3}})) << "a diagonal stroke clips nothing";

  // The finger jumps from {0, 3} to {3, 3}, and the two cells between are still picked up. That
  // makes five with {3, 2}, so {2, 2} is refused.
  Drag({{0, 3}, {3, 3}, {3, 2}, {2, 2}});
  EXPECT_EQ(Chain(), (Cells{{0, 3}, {1, 3}, {2, 3}, {3, 3}, {3, 2}})) << "a fast one skips nothing";
  Tap({2, 2});
  EXPECT_EQ(Chain().size(), 5U);
  Settle();
}

TEST_F(ChainTest, DraggingBackDropsOnlyTheLastFood) {
  // Going back to {0, 2} changes nothing, since it is two foods back; only a return to the last
  // but one, as in the next drag, undoes a step.
  Drag({{0, 2}, {1, 2}, {1, 3}, {0, 2}});
  EXPECT_EQ(Chain().size(), 3U);
  Drag({{2, 0}, {2, 1}, {2, 2}, {2, 1}});
  EXPECT_EQ(Chain(), (Cells{{2, 0}, {2, 1}}));
}

TEST_F(ChainTest, TapsCutRestartAndDropTheChain) {
  Drag({{0, 3}, {3, 3}});
  // A tap inside the chain cuts off what follows the tapped food and keeps that food.
  Tap({2, 3});
  EXPECT_EQ(Chain().size(), 3U);
  phone.Advance(1.1f);
  Tap({2, 3});
  EXPECT_EQ(Chain().size(), 3U) << "too late for a double tap";
  // The tap just before this one came too late to complete a pair but begins a new one, so this is
  // the double tap, which restarts the chain from the tapped food.
  Tap({2, 3});
  EXPECT_EQ(Chain(), (Cells{{2, 3}}));
  Tap({2, 3});
  EXPECT_EQ(Chain(), Cells());
  EXPECT_TRUE(VrellManager::Instance->lineRenderer->points.empty());

  // 0.42 of the way to the diagonal neighbour is close to the shared corner at 0.5, yet still
  // inside {1, 2}.
  phone.Tap(Lerp(Screen({1, 2}), Screen({2, 3}), 0.42f));
  EXPECT_EQ(Chain(), (Cells{{1, 2}})) << "a cell's corner takes a tap";
}

TEST_F(ChainTest, ALoneFoodIsDroppedByATapButNotByADragThatComesBack) {
  Tap({1, 0});
  // The frozen cell does not join, but the finger did leave the food, so the lift is not a tap and
  // the food stays.
  Drag({{1, 0}, {0, 0}, {1, 0}});
  EXPECT_EQ(Chain(), (Cells{{1, 0}}));

  // A finger that wavers between the cell's middle and its corner has not left it.
  const Vec2 corner = Lerp(Screen({1, 0}), Screen({2, 1}), 0.42f);
  phone.Press(corner);
  phone.MoveTo(Screen({1, 0}));
  phone.MoveTo(corner);
  phone.Lift(corner);
  EXPECT_EQ(Chain(), Cells());

  Tap({1, 0});
  phone.Press(Screen({1, 0}));
  phone.Press(Screen({1, 0}), 1);
  phone.Lift(Screen({1, 0}), 1);
  EXPECT_EQ(Chain().size(), 1U) << "a second finger's lift decides nothing";
  phone.Lift(Screen({1, 0}));
  EXPECT_EQ(Chain(), Cells());
}

TEST_F(ChainTest, IceHologramsAndObstaclesNeverJoinAndDropOnlyALoneFood) {
  for (const Vec2 blocked : Cells{{0, 0}, {3, 0}, {3, 1}}) {
    Drag({{0, 3}, {1, 3}});
    Tap(blocked);
    EXPECT_EQ(Chain().size(), 2U);
    // {3, 3} is no neighbour of {1, 3}, so this tap starts a new chain of one, which the next tap
    // on a blocked cell drops.
    Tap({3, 3});
    Tap(blocked);
    EXPECT_EQ(Chain(), Cells());
  }
  Drag({{1, 0}, {0, 0}});
  EXPECT_EQ(Chain(), (Cells{{1, 0}}));
}

TEST_F(ChainTest, ASecondFingerChangesNothing) {
  phone.Press(Screen({0, 3}));
  phone.Press(Screen({0, 1}), 1);
  phone.MoveTo(Screen({0, 2}), 1);
  phone.Lift(Screen({0, 2}), 1);
  phone.MoveTo(Screen({1, 3}));
  phone.Lift(Screen({1, 3}));
  EXPECT_EQ(Chain(), (Cells{{0, 3}, {1, 3}}));
  // Both fingers must be forgotten after their lifts, the ignored one too.
  EXPECT_EQ(FingerManager::Instance->FingerCount(), 0);
}

TEST_F(ChainTest, NoTouchEditsTheChainDuringACascade) {
  Send({{0, 3}, {1, 3}});
  // On an idle board the two taps on {1, 3} would be a double tap, and the one on {2, 1} would
  // start a new chain.
  for (const Vec2 cell : Cells{{1, 3}, {1, 3}, {2, 1}}) Tap(cell);
  EXPECT_EQ(Chain(), (Cells{{0, 3}, {1, 3}}));
  Settle();
  EXPECT_EQ(Board()[0], "l l m m");
}

TEST_F(ChainTest, TheLineOverhangsBothEnds) {
  Drag({{0, 1}, {1, 1}, {2, 2}});
  const auto& points = VrellManager::Instance->lineRenderer->points;
  ASSERT_EQ(points.size(), 3U);
  // The outer points are pushed outward from their foods, away from the rest of the chain: 0.6 for
  // the straight start, 0.5 on both axes for the diagonal end. No points are added for it.
  EXPECT_LT(glm::distance(points[0], At({0, 1})->Object()->Position() + Vec3(-0.6f, 0, 0)), 1e-4f);
  EXPECT_LT(glm::distance(points[2], At({2, 2})->Object()->Position() + Vec3(0.5f, 0.5f, 0)), 1e-4f);
}

}  // namespace
