/*
 * Tests how tip boxes raise the tip for a won level, and the popup that pays it. TipBoxManager
 * adds up the owned boxes in the player's record and the free ones still running, then turns a
 * score into coins; TipBoxPanel shows that amount and pays it. Tests of the sums ask the manager
 * directly, while tests of payment win a level through WinAndOpenTipBox first and read the wallet
 * before and after a tap.
 */
#include "ShopTest.h"
#include "game/level/score/ScoreManager.h"
#include "game/meta/tipbox/TipBoxBoosterDisplay.h"
#include "game/meta/tipbox/TipBoxManager.h"
#include "game/meta/tipbox/TipBoxPanel.h"
#include "game/playerdata/goods/ConsumeData.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class TipBoxTest : public ShopTest {
 protected:
  static TipBoxManager& Tips() { return *TipBoxManager::Instance; }
  static Ref<TipBoxPanel> Panel() { return Scenes::Find<TipBoxPanel>(); }
  static int Score() { return ScoreManager::Instance->GetScore(); }

  void WinAndOpenTipBox() {
    Win(3);
    TapText("Win_Next");
    ASSERT_TRUE(IsOpen(PanelPopupType::TipBox));
  }
};

TEST_F(TipBoxTest, OwnedAndRunningBoxesAddUp) {
  struct Case {
    std::vector<int> owned;
    std::optional<TipBoxType> free;
    int score, percentage, coins;
  };
  Launch();
  // Percentages add up: {0, 2} gives 1 + 13 = 14, and {0, 1} with a free Large box gives 1 + 5 +
  // 30 = 36. Coins round down but not below 1, so 450 at 1% pays 4 while 99 and 0 pay 1. In the
  // last row score times percentage is 60'000'000'000, which does not fit 32 bits.
  for (const Case& each : {Case{{0}, {}, 450, 1, 4},
                           {{0}, {}, 99, 1, 1},
                           {{0}, {}, 0, 1, 1},
                           {{0, 2}, {}, 100, 14, 14},
                           {{0, 1}, TipBoxType::Large, 1000, 36, 360},
                           {{0, 1}, TipBoxType::Small, 1000, 11, 110},
                           {{0, 7}, {}, 1000, 1, 10},
                           {{3}, {}, 2'000'000'000, 30, 600'000'000}}) {
    DataManager::Record().ownedTipBox = each.owned;
    if (each.free) Tips().UnlockFreeTipBox(*each.free, 1min);
    EXPECT_EQ(Tips().GetTotalPercentage(), each.percentage);
    EXPECT_EQ(Tips().ConvertToCoin(each.score), each.coins);
    // The jump ends this row's free box, which would otherwise add to the next row.
    Runtime::Current().JumpClock(1min + 1s);  // a box runs from the next whole second
  }
  EXPECT_GT(phone.Logged("Dont exist TipBoxType => 7"), 0);
}

TEST_F(TipBoxTest, AFreeBoxOutlastsARestartWithoutTheCloud) {
  PlayOffline();
  Launch();
  ConsumeData(ConsumeType::tipbox_p3_h, 1).Consume(ItemType::IAP);
  ConsumeData(ConsumeType::tipbox_p1_m, 5).Consume(ItemType::IAP);
  // Both boxes must come from the phone's own save here: 1 + 30 + 5 = 36. Five minutes later the
  // shorter one has run out, which leaves 31.
  Launch();
  EXPECT_EQ(Tips().GetTotalPercentage(), 36);
  Runtime::Current().JumpClock(5min);
  Launch();
  EXPECT_EQ(Tips().GetTotalPercentage(), 31);
}

TEST_F(TipBoxTest, AFreeBoxComesFromACloudThatAnswersAfterTheRemoteValues) {
  Launch();
  Tips().UnlockFreeTipBox(TipBoxType::Large, 1h);
  phone.Advance(1);
  phone.Kill();
  // A different data folder stands for a phone without a save, so the box can only come from the
  // cloud.
  phone.config.dataFolder.replace_filename("another phone");
  phone.Start();
  // The database hangs for six seconds of the start and then answers, so the record arrives late
  // and must still bring the box: 1 + 30 = 31.
  phone.Services().SetFault(SandboxService::Database, Fault::Stall);
  phone.Advance(6);
  phone.Services().SetFault(SandboxService::Database, Fault::None);
  phone.Advance(2);
  EXPECT_EQ(Tips().GetTotalPercentage(), 31);
}

TEST_F(TipBoxTest, TheTipIsPaidOnceHoweverOftenItIsTappedOrTheGameRestarted) {
  WinAndOpenTipBox();
  const int before = Wallet::Coin(), tip = std::max(1, Score() / 100);
  EXPECT_EQ(Panel()->collectAmountText->Text(), std::to_string(tip));
  EXPECT_FALSE(Sight::Shown<TipBoxBoosterDisplay>());

  TapTwice(Named("Button TipBox_Collect"));
  // A reward that arrives after the tip was collected must add nothing.
  Panel()->AdRewarded();
  EXPECT_EQ(Wallet::Coin(), before + tip);
  EXPECT_EQ(Tips().gainedCoinRecent, tip);
  Shortcuts::WaitForScene(phone, "MainMenu");
  Launch();
  EXPECT_EQ(Wallet::Coin(), before + tip);
}

TEST_F(TipBoxTest, OnlyAWatchedAdMultipliesTheTip) {
  WinAndOpenTipBox();
  const int before = Wallet::Coin(), tip = std::max(1, Score() / 100);
  EXPECT_EQ(Panel()->adMultiplierText->Text(), "x2");
  EXPECT_EQ(Panel()->collectWithAdAmountText->Text(), std::to_string(2 * tip));

  phone.Services().SetFault(SandboxService::Ads, Fault::Fail);
  TapText("TipBox_Watch");
  phone.Advance(2);
  EXPECT_EQ(phone.Logged("Tip Box => Ad Failed!"), 1);
  // A failed ad pays nothing and leaves the button usable for the second try below.
  EXPECT_EQ(Wallet::Coin(), before);

  phone.Services().SetFault(SandboxService::Ads, Fault::None);
  TapText("TipBox_Watch");
  WatchAd();
  Shortcuts::WaitForScene(phone, "MainMenu");
  EXPECT_EQ(Wallet::Coin(), before + 2 * tip);
}

TEST_F(TipBoxTest, ABoxBoughtFromThePopupCountsForThisTip) {
  WinAndOpenTipBox();
  const auto row = [](const char* id) { return Texts(BuyButton(id)->Parent()); };
  TapText("TipBox_Upgrade");
  // The third text is the total after buying: 1 + 13 = 14. Once box 2 is owned, box 3 offers 14 +
  // 30 = 44.
  EXPECT_THAT(row("TIP_BOX_2"), ElementsAre("+13%", "Medium Tip Box", HasSubstr(">14%"), "$3.99"));

  Buy("TIP_BOX_2");
  TapText("Purchase_Continue");
  EXPECT_THAT(row("TIP_BOX_2"), ElementsAre("+13%", "Medium Tip Box"));
  EXPECT_THAT(row("TIP_BOX_3"), ElementsAre("+30%", "Large Tip Box", HasSubstr(">44%"), "$7.99"));
  TapClose(PanelPopupType::TipBoxUpgrade);

  // The panel opened at 1% and must show 14% without being opened again.
  const int before = Wallet::Coin(), tip = Score() * 14 / 100;
  EXPECT_EQ(Panel()->collectAmountText->Text(), std::to_string(tip));
  TapText("TipBox_Collect");
  EXPECT_EQ(Wallet::Coin(), before + tip);
}

TEST_F(TipBoxTest, TheBoosterCountsDownAndGoes) {
  Shortcuts::OpenLevel(phone, 3);
  for (const auto& [time, text] : std::initializer_list<std::pair<TimeSpan, const char*>>{
           {1h + 5min + 3s, "01:05:03"}, {59min + 59s, "59:59"}, {51h, "51:00:00"}, {123h, "123:00:00"}}) {
    Tips().UnlockFreeTipBox(TipBoxType::Large, time);
    Panel()->Open();
    EXPECT_THAT(Texts(Panel()->boosterDisplay->Object()), ElementsAre("Bonus", "%30", text));
    // A box can end up to a second after its nominal time, so the clock jumps by the whole time
    // and 1.1 seconds more pass before the display must be gone.
    Runtime::Current().JumpClock(time);
    phone.Advance(1.1f);
    EXPECT_FALSE(Sight::Shown<TipBoxBoosterDisplay>());
  }
}

}  // namespace
