/*
 * Checks how a chain is rated against an order before it is served: the number of mistakes, the
 * rate, and the ticks on the card's rows. Every case drags along one row of a prepared board, so
 * the foods read from left to right are the chain.
 */
#include "engine/ui/Image.h"
#include "game/board/vrell/VrellManager.h"
#include "game/level/cards/FoodRowDisplay.h"
#include "tests/support/BoardTest.h"

namespace {

using RatingTest = BoardTest;

// A letter for each row of the card: g for the green tick, b for the blue one, - for none.
std::string Ticks(const OrderController& card) {
  std::string ticks;
  for (size_t i = 0; i < card.orderData.listFoodIngredientData.size(); ++i) {
    // Rows of the card and ingredients of the order are matched by index.
    const FoodRowDisplay& row = *card.listFoodRowDisplay[i];
    ticks += row.correctImage->IsLive() ? 'g' : row.correctBlueImage->IsLive() ? 'b' : '-';
  }
  return ticks;
}

TEST_F(RatingTest, JokersFillGapsAndAnythingElseIsAMistake) {
  Open({"m o m .",  //
        "m j j .",  //
        "m m o j",  //
        "m m m o",  //
        "m o . .",  //
        "t t . .",  //
        "m j . ."},
       {.orders = {"2 meat, 1 onion"}});
  const struct {
    int row, length, mistakes;
    float rate;
    // A missing food costs 0.456667, so the three missing beside two tomatoes give 1 - 3 *
    // 0.456667 = -0.37. One meat too many costs only 0.123333, and a spare joker nothing.
    // Neighbouring cases are at least two rows apart, so a drag never starts next to the last
    // chain's end, where it could join on.
    std::string ticks;
  } cases[]{{6, 3, 0, 1, "gg"}, {4, 4, 0, 1, "gg"},      {2, 2, 1, 0.543333f, "-g"}, {0, 2, 1, 0.543333f, "b-"},
            {5, 3, 0, 1, "bb"}, {1, 2, 3, -0.37f, "--"}, {3, 4, 1, 0.876667f, "-g"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.row);
    Drag({{0, each.row}, {each.length - 1, each.row}});
    ASSERT_EQ(std::ssize(Chain()), each.length);
    EXPECT_EQ(VrellManager::Instance->GetMistake(Card()->orderData), each.mistakes);
    EXPECT_NEAR(VrellManager::Instance->GetOrderValidationRate(Card()->orderData), each.rate, 1e-5f);
    EXPECT_EQ(Ticks(*Card()), each.ticks);
  }
}

TEST_F(RatingTest, AComboOrderTakesAsManyAsTheSkewerHolds) {
  Open({"m m m m m o"}, {.orders = {"combo meat"}});
  Drag({{0, 0}, {4, 0}});
  // The order names no number; its count has followed the five foods on the skewer.
  EXPECT_EQ(Card()->orderData.listFoodIngredientData[0].foodCount, 5);
  EXPECT_EQ(VrellManager::Instance->GetOrderValidationRate(Card()->orderData), 1);
  // The onion joins the chain as its sixth food, and a combo forgives length but not a wrong food.
  Tap({5, 0});
  EXPECT_LT(VrellManager::Instance->GetOrderValidationRate(Card()->orderData), 1);
}

}  // namespace
