/*
 * Exercises how goods enter the player's record: what each kind grants and reports, how the coin
 * balance shows in the menu and stops at its top, and how a block on a kind of goods runs on while
 * the game is closed. The tests act through the game's own managers, then look for the result in
 * the save on disk, the sandbox cloud, the analytics or the screen. Each starts the game with
 * Launch or Shortcuts::OpenMenu before it uses a manager, and a second Launch stands for a restart
 * that must rebuild the state from what was saved.
 */
#include "PlayerTest.h"
#include "game/playerdata/goods/ConsumeData.h"
#include "game/playerdata/goods/ConsumeTimerManager.h"
#include "game/playerdata/goods/Wallet.h"
#include "game/playerdata/hearts/HeartManager.h"

namespace {

using namespace std::chrono_literals;
using GoodsTest = PlayerTest;
using testing::ElementsAre;

TEST_F(GoodsTest, EachKindGrantsItsOwnGoodsAndIsSaved) {
  Launch();
  HeartManager::Instance->SetCurrentHeart(1);
  const std::pair<const char*, int> kLines[] = {
      {"coin", 50},        {"no_such_goods", 5}, {"powerup_mouth", 1}, {"powerup_pan", 2},   {"powerup_hat", 3},
      {"support_bomb", 4}, {"support_joker", 5}, {"heart", 2},         {"heart_h", 1},       {"heart_m", 30},
      {"tipbox_p2_m", 30}, {"tipbox_p3_h", 2},   {"tipbox_p4_h", 1},   {"remove_ads_all", 1}};
  for (const auto& [name, quantity] : kLines) EXPECT_TRUE(ConsumeData(name, quantity).Consume(ItemType::Wheel)) << name;
  for (const int number : {-1, 26})
    EXPECT_FALSE(ConsumeData(static_cast<ConsumeType>(number), 1).Consume(ItemType::IAP));

  const UserFirebaseDatabase saved = OnDisk().UserFirebaseDatabase;
  // A name that is not known counts as coins: 50 and the 5 of "no_such_goods" make 55.
  EXPECT_EQ(saved.coin, 55);
  // Added to the three of each that a new player has: 3+1, 3+2 and 3+3.
  EXPECT_THAT(saved.powerUpAmounts, ElementsAre(4, 5, 6));
  EXPECT_THAT(saved.supportAmounts, ElementsAre(5, 6));
  EXPECT_EQ(saved.heart, 3);
  // The hour and the 30 minutes add up in one timer.
  EXPECT_THAT(saved.infiniteHeartTimeInfo, testing::EndsWith("@01:30:00"));
  // The kind granted for p4 leaves no entry here, so two remain of the three lines.
  EXPECT_THAT(saved.freeTipBox, ElementsAre(testing::FieldsAre(testing::EndsWith("@00:30:00"), 2),
                                            testing::FieldsAre(testing::EndsWith("@02:00:00"), 3)));
  EXPECT_EQ(saved.levelRemoveAd, 0);
  phone.Frames(3);
  EXPECT_EQ(InCloud("freeTipBox").size(), 2);

  EXPECT_EQ(Heard({"earn_virtual_currency", {{"percentage", "0"}, {"source", "Wheel"}, {"value", "50"}}}), 1);
  EXPECT_EQ(Heard({"earn_support", {{"source", "Wheel"}, {"type", "Joker"}, {"value", "5"}}}), 1);
  EXPECT_EQ(Heard({"earn_heart", {{"source", "Wheel"}, {"value", "2"}}}), 1);
}

TEST_F(GoodsTest, TheHeaderFollowsTheBalanceWhichNeverWrapsAround) {
  Shortcuts::OpenMenu(phone);
  Wallet::AddCoin(4321, ItemType::Quest);
  EXPECT_TRUE(Sight::ShowsText("4321"));
  // 4321 more than the largest int would wrap to a negative balance; it stops at the largest
  // instead.
  Wallet::AddCoin(INT32_MAX, ItemType::Quest);
  EXPECT_EQ(Wallet::Coin(), INT32_MAX);
}

TEST_F(GoodsTest, ACoolDownOutlastsARestartAndADamagedNeighbour) {
  // A reference to the static itself, so after a restart it reads whatever Instance then holds.
  const auto& blocks = ConsumeTimerManager::Instance;
  Launch();
  blocks->AddBlock(ConsumeType::powerup_pan, 20min);
  // A second block does not lengthen the first: 15 of the 20 minutes are left after the jump of 5,
  // not 55.
  blocks->AddBlock(ConsumeType::powerup_pan, 60min);
  auto& stored = DataManager::User().blockConsumeInfos;
  // The unreadable entry goes in front, so loading must get past it to reach the good one.
  stored.insert(stored.begin(), {1, "99/99/2026 12:00:00@soon"});
  DataManager::Instance->Save();

  Runtime::Current().JumpClock(5min);
  Launch();
  EXPECT_FALSE(blocks->HasBlock(ConsumeType::powerup_mouth));
  ASSERT_TRUE(blocks->HasBlock(ConsumeType::powerup_pan));
  EXPECT_EQ(std::chrono::ceil<std::chrono::minutes>(blocks->GetTimer(ConsumeType::powerup_pan)->RemainTime()), 15min);

  Runtime::Current().JumpClock(20min);
  Launch();
  EXPECT_FALSE(blocks->GetTimer(ConsumeType::powerup_pan));
}

}  // namespace
