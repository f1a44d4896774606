/*
 * Lets a simulated player make twenty moves on a crowded board, with power-ups in between, and has
 * Settle compare the cells with their looks each time the board comes to rest.
 */
#include "game/playerdata/goods/Inventory.h"
#include "tests/support/BoardTest.h"
#include "tools/playtest/players/LevelPlay.h"
#include "tools/playtest/players/Menus.h"
#include "tools/playtest/players/PowerUpPlay.h"

namespace {

class MixedBoardTest : public BoardTest, public testing::WithParamInterface<uint64_t> {};

// A player's long, well-aimed chains set off far more at once than stray taps do.
TEST_P(MixedBoardTest, EveryCellLooksLikeWhatItIsWheneverInputReturns) {
  constexpr int kMoves = 20;
  phone.config.seed = GetParam();
  Open({"? ? ? ? ? ? ?", "? #? #? ? *m ~o ?", "? #? #? ? . ? F", "? ? X ? ? ? ?", "B ? ? *~o ? H ?", "m m o o t t j"},
       {.orders = {"3 meat", "2 meat, 2 onion", "2 onion, 1 tomato"},
        .spawn = R"({"meat": 20, "onion": 14, "tomato": 8, "joker": 4, "frozen meat": 2, "frozen joker": 1,
                     "hologram onion": 2, "frozen hologram meat": 1, "bomb": 2, "frozen bomb": 1, "balloon": 2,
                     "frozen balloon": 1, "heart": 1})"});
  // Twenty of each type cannot run out: one is used at most on moves 0, 3, up to 18, seven times
  // in all.
  for (const auto type : EnumValues<PowerUpType>()) Inventory::PowerUpAmountAdd(type, kMoves);

  Player player(Player::Kind::Casual, GetParam());
  LevelPlay play(phone, player);
  play.beforeMove = [&](const BoardView&) { Settle(); };
  // A failed ASSERT inside Settle returns only from Settle, so the loop itself has to look for
  // failures to stop.
  for (int move = 0; move < kMoves && !HasFailure(); ++move) {
    ASSERT_EQ(play.PlayMove(), LevelPlay::Ending::None) << Menus::Describe();
    Settle();
    if (move % 3 == 0) UseAnOwnedPowerUp(phone, BoardView::Look(), player.Whim());
  }
}

// The end of the range is left out, so the seeds are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seed, MixedBoardTest, testing::Range<uint64_t>(1, 4), testing::PrintToStringParamName());

}  // namespace
