/*
 * Opens boards from lists of orders, threads and serves skewers on a simulated phone, and reads
 * the outcome from the level's own singletons. Tests that watch a serve in progress use Send and
 * do their own waiting, while Serve is enough where the score is read straight after. A board has
 * to be open before goals, stars, cards or tiles are asked for. Card indexes shift when a card
 * leaves, so the same index can mean another order after a serve.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "game/level/cards/DisplayOrderPatientBar.h"
#include "game/level/cards/OrderDisplay.h"
#include "game/level/score/StarManager.h"
#include "tests/support/LevelTest.h"

namespace {

using testing::ElementsAre;

class ServingTest : public LevelTest {
 protected:
  static int GoalLeft() { return LevelTargetManager::Instance->ActiveLevelTargetControllers.at(0)->amount; }
  static bool HasStar(size_t index) { return StarManager::Instance->starControllerList.at(index)->isGained; }
};

TEST_F(ServingTest, APerfectServeFeedsTheGoalAndInputIsBackWithinTwoSeconds) {
  phone.frameSeconds = 1.0f / 60;
  // Seven orders with five cards on show leave 2 to come. After one serve a sixth order fills the
  // gap and the text falls to 1.
  Open({"5 meat", "2 meat @5", "2 meat @2", "2 meat", "2 meat", "2 meat @7", "2 meat"});
  EXPECT_EQ(Queue().textOrderCount->Text(), "2");

  Send(5);
  EXPECT_FALSE(Level().isInteractive);
  EXPECT_TRUE(phone.WaitUntil([] { return Level().isInteractive; }, 2));
  Rest();
  EXPECT_EQ(GoalLeft(), 94);
  EXPECT_EQ(Score(), 5 * kPoints);
  // Each card that was there for the serve lost one patience (5 to 4, 2 to 1, 99 to 98), but the
  // one that came in after it still has its full 7.
  EXPECT_THAT(Patience(), ElementsAre(4, 1, 98, 98, 7));
  EXPECT_EQ(Card(0)->displayOrderPatientBar->patientBarImage->color.g, 0.92156863f);
  EXPECT_EQ(Queue().textOrderCount->Text(), "1");
  EXPECT_TRUE(Sight::CanTap(Card(4)->Object()));
}

TEST_F(ServingTest, CardsShowWhetherTheSkewerFitsAndATooShortOneIsNotServed) {
  Open({"3 meat", "2 meat", "combo meat"});
  Thread(1);
  ASSERT_TRUE(phone.Tap(Card(2)->Object()));
  EXPECT_FALSE(Queue().IsServing());

  phone.Tap(Sight::PositionOf(GridManager::Instance->TileController(1, 0)->Object()));
  phone.Advance(0.6f);
  EXPECT_LT(Card(0)->orderDisplay->Object()->localScale.x, 1);
  EXPECT_GT(Card(1)->orderDisplay->Object()->localScale.x, 1);
  EXPECT_FALSE(Card(0)->orderStatus->imageCorrect->IsEnabled());
  EXPECT_TRUE(Card(1)->orderStatus->imageCorrect->IsEnabled());
  EXPECT_TRUE(Card(1)->listFoodRowDisplay[0]->correctImage->IsEnabled());

  ASSERT_TRUE(phone.Tap(Card(1)->Object()));
  Rest();
  EXPECT_EQ(Card(0)->orderDisplay->Object()->localScale.x, 1);
  Serve(7, 1);
  EXPECT_EQ(Score(), 9 * kPoints);
}

TEST_F(ServingTest, TheYKeyServesTheFittingCardForDevelopersOnly) {
  for (const bool isDeveloper : {false, true}) {
    phone.config.developer = isDeveloper;
    OpenMenu(kLevel);
    Open({"3 meat", "2 meat"});
    Thread(2);
    Input::Feed({.kind = InputEvent::Kind::Key, .key = "Y"});
    phone.Frames();
    EXPECT_EQ(Queue().CorrectOrder, isDeveloper ? 1 : 0);
  }
}

TEST_F(ServingTest, ABoardThatNeverSettlesStillGivesInputBack) {
  Open({"2 meat", "2 meat"});
  // Raising the flag after each frame keeps the board unsettled whatever the level does to it
  // within the frame, so it is the limit on the checks that ends the wait.
  phone.afterFrame = [] { Queue().isLoop = true; };
  Send(2);
  WaitForInput();
  EXPECT_EQ(phone.Logged("Events Check Break the Limit"), 2) << "before the fire's turn, and after it";
}

TEST_F(ServingTest, TheComboMultipliesFromTheSixthServeAndAWrongOneCostsStars) {
  Open(Orders(12, "2 meat"));
  std::vector<int> gains;
  std::vector<std::string> shown;
  for (int serve = 0; serve < 9; ++serve) {
    const int before = Score();
    Serve(2);
    // The gain is two pieces times the multiplier. The text runs ahead of it: x2 shows after the
    // fourth serve but first pays at the sixth, and x3 shows after the eighth and pays at the
    // ninth.
    gains.push_back((Score() - before) / kPoints);
    shown.push_back(ScoreManager::Instance->comboCounterText->Text());
    if (serve == 0) EXPECT_FALSE(HasStar(0)) << "a star on the bar needs more than its threshold";
  }
  EXPECT_THAT(gains, ElementsAre(2, 2, 2, 2, 2, 4, 4, 4, 6));
  EXPECT_THAT(shown, ElementsAre("0", "0", "0", "x2", "x2", "x2", "x2", "x3", "x3"));
  EXPECT_TRUE(HasStar(2));

  // Each loses the difference between its worth and its mistakes, or one mistake when there is none.
  for (const auto& [foods, score] : {std::pair{3, 23}, {4, 22}, {7, 19}}) {
    // The nine serves made 28, so the three wrong ones cost 5, 1 and 3: a longer skewer is not
    // always the dearer mistake.
    Serve(foods);
    EXPECT_EQ(Score(), score * kPoints);
  }
  EXPECT_FALSE(HasStar(2));
  EXPECT_EQ(GoalLeft(), 99 - 18);
  EXPECT_EQ(std::pair(Queue().CorrectOrder, Queue().WrongOrder), std::pair(9, 3));
}

TEST_F(ServingTest, AMissedCardCannotBeServedWhileItWaitsToLeave) {
  Open({"7 meat", "2 meat @1", "3 meat @1", "2 meat"});
  // Held as the card itself, because its index changes once the first card is gone; the handle
  // turns false when the card is destroyed.
  const auto second = Card(2);
  Send(7);
  EXPECT_TRUE(phone.WaitUntil([] { return Sight::ShowsKey("Order_Perfect"); }));
  EXPECT_TRUE(phone.WaitUntil([] { return Sight::ShowsKey("Order_Missed"); })) << "the face of a miss says so";
  ASSERT_TRUE(phone.WaitUntil([] { return Queue().MissedOrder == 2 && Level().isInteractive; }));
  // Three pieces are just what this card asked for, so a card that still took serves would count a
  // correct one.
  Thread(3);
  phone.Tap(Sight::PositionOf(second->Object()));
  Rest();

  EXPECT_EQ(std::tuple(Queue().CorrectOrder, Queue().WrongOrder, Queue().MissedOrder), std::tuple(1, 0, 2));
  // The mistakes of a miss are the card's four row slots.
  EXPECT_EQ(Score(), (7 - 2 - 1) * kPoints);
  EXPECT_FALSE(second);
}

TEST_F(ServingTest, AnEarlierServeNeverTurnsInputOnDuringALaterCascade) {
  Orders orders{"2 meat", "2 onion @1", "2 onion @1"};
  orders.resize(12, "2 meat");
  Open(orders);
  bool overlapped = false;
  phone.afterFrame = [&] {
    if (!GridManager::Instance->isCascading) return;
    EXPECT_FALSE(Level().isInteractive);
    for (const auto& card : Queue().listOrderController) EXPECT_FALSE(card->orderButton->IsInteractable());
  };
  while (Queue().HasOrdersLeft()) {
    ASSERT_TRUE(phone.WaitUntil([] { return Level().isInteractive && !Queue().listOrderController.empty(); }));
    // Unless some serve starts while an earlier one is still running, the checks in the hook prove
    // nothing about overlap.
    overlapped |= Queue().IsServing();
    const auto& cards = Queue().listOrderController;
    // Onion cards start with a patience of 1, so asking for more than that finds a card of meat,
    // which the skewer of two can serve.
    const auto patient = std::ranges::find_if(cards, [](const auto& card) { return card->orderData.health > 1; });
    Send(2, patient - cards.begin());
  }
  WaitFor(Popup::ExtraOrder);
  EXPECT_TRUE(overlapped);
  EXPECT_EQ(std::tuple(Queue().CorrectOrder, Queue().sentOrderCount, Queue().MissedOrder), std::tuple(10, 10, 2));
}

TEST_F(ServingTest, ACardThatArrivesUnderAThreadedSkewerIsRatedToo) {
  Open({"2 meat", "3 meat", "3 meat", "3 meat", "3 meat", "2 meat"});
  Queue().faceDialogWaitTime = 2;
  Send(2);
  WaitForInput();
  Thread(2);
  ASSERT_EQ(Queue().listOrderController.size(), 4);
  Rest();
  EXPECT_EQ(Card(4)->orderStatus->CurrentState(), OrderStatus::State::Normal);
}

TEST_F(ServingTest, RandomPartsOfAnOrderAreDrawnWithinTheirBounds) {
  phone.WriteContent(
      "levels/30-1.json",
      Board({"2 meat"}, R"("spawn": {"meat": 1, "onion": 1, "tomato": 1, "pepper": 1, "joker": 1}, "goals": {},)"));
  Shortcuts::OpenLevel(phone, kLevel);
  using enum FoodType;
  std::set<int> counts;
  std::set<FoodType> foods;
  for (int i = 0; i < 60; ++i) {
    const OrderData order = *Queue().GetCleanOrderData({1, {{.isFoodRandom = true}, {Meat, 1}, {Onion, 1, true}}});
    ASSERT_EQ(order.listFoodIngredientData.size(), 2);
    counts.insert(order.listFoodIngredientData[0].foodCount);
    foods.insert(order.listFoodIngredientData[0].foodType);
  }
  // A set sorts and drops repeats, so sixty draws shrink to the three counts and three foods that
  // came up. Meat, which is already in the order, and the joker are not drawn.
  EXPECT_THAT(counts, ElementsAre(2, 3, 4));
  EXPECT_THAT(foods, ElementsAre(Onion, Tomato, Pepper));
  EXPECT_EQ(Queue()
                .GetCleanOrderData({1, std::vector(6, FoodIngredientsData{.isFoodRandom = true})})
                ->GetTotalFoodTypeCount(),
            4);
  EXPECT_FALSE(Queue().GetCleanOrderData({1, {{.isFoodEmpty = true}}}));
}

}  // namespace
