/*
 * Follows the hearts through spending, the timed refill, infinite hearts, the popup's refills by
 * coins and by ad, and the analytics of these. Time is moved with JumpClock; a Launch after it
 * shows what a restart makes of the saved timers, while Advance lets the running header and popup
 * catch up. The traces rest on a full count of five, a period of ten minutes for each heart and a
 * price of 75 coins for a refill. Countdown texts are compared by their beginning only, because a
 * few seconds pass between the jump and the look.
 */
#include "PlayerTest.h"
#include "engine/ui/Label.h"
#include "game/foundation/loading/SceneTransitionManager.h"
#include "game/meta/store/InGameStorePanel.h"
#include "game/playerdata/goods/Wallet.h"
#include "game/playerdata/hearts/HeartController.h"
#include "game/playerdata/hearts/HeartManager.h"
#include "game/playerdata/hearts/HeartPanel.h"
#include "tools/playtest/phone/Shortcuts.h"

namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

class HeartsTest : public PlayerTest {
 protected:
  // Looked up at each call, so it still holds after a restart has put another instance in place.
  static HeartManager& Hearts() { return *HeartManager::Instance; }
  static HeartController& Header() { return *Scenes::Find<HeartController>(); }
  static void Spend(int count) {
    for (; count > 0; --count) Hearts().SpendHeart();
  }

  // Needs the menu on screen and a heart missing, since the header takes no tap while the hearts
  // are full.
  Ref<HeartPanel> OpenPopup() {
    EXPECT_TRUE(phone.Tap(Header().Object()));
    return Sight::Shown<HeartPanel>();
  }
};

// The refill clock starts with the first heart spent, and the later two do not restart it. Five
// less three leaves 2; the 4 and 21 minutes make 25, which is two periods and a half: 4 hearts,
// with just under 5 minutes to go.
TEST_F(HeartsTest, TheClockRunsWhileTheGameIsClosedAndKeepsThePartOfAPeriod) {
  for (const bool offline : {true, false}) {
    ChangePhone();
    phone.services.offline = offline;
    Launch();
    Spend(1);
    Runtime::Current().JumpClock(4min);
    Spend(2);
    Runtime::Current().JumpClock(21min);
    Launch();
    EXPECT_EQ(Hearts().CurrentHeart(), 4);
    EXPECT_THAT(Hearts().GetRestoreHeartTimeString(), StartsWith("04:5"));

    // A start right after must not grant the same periods again.
    Launch();
    EXPECT_EQ(Hearts().CurrentHeart(), 4);
    Runtime::Current().JumpClock(24h * 365);
    Launch();
    EXPECT_EQ(Hearts().CurrentHeart(), 5);
  }
}

TEST_F(HeartsTest, EveryChangeReachesTheFile) {
  phone.services.offline = true;
  Launch();
  Hearts().UnlockInfiniteHeart(10min);
  // Two more than there are: the count stops at 0, and hearts are counted down even while infinite
  // ones run.
  Spend(7);
  Launch();
  EXPECT_EQ(Hearts().CurrentHeart(), 0);
  EXPECT_TRUE(Hearts().HasHeart());

  // With the clock an hour back the refill has nothing to add, so the 2 hearts read after the
  // restart are just those given here.
  Runtime::Current().JumpClock(-1h);
  Hearts().IncreaseHeartAmount(2, ItemType::RewardedAd);
  Launch();
  EXPECT_EQ(Hearts().CurrentHeart(), 2);
}

TEST_F(HeartsTest, AKillInsideALevelCostsOneHeartOnce) {
  Launch();
  Prefs::SetInt(PlayerPrefKey::QUIT_WHILE_PLAYING, 1);
  phone.Frames();
  // The first start charges for the mark, and the second must find it gone.
  Launch();
  Launch();
  EXPECT_EQ(Hearts().CurrentHeart(), 4);
}

// Closing the game in a level costs what leaving it does: nothing in the tutorial, a heart anywhere else.
TEST_F(HeartsTest, ClosingTheGameInALevelCostsWhatLeavingItDoes) {
  const auto closeAndStartAgain = [&] {
    phone.Advance(3);
    Launch();
    // An ASSERT inside a lambda leaves only the lambda, so the test itself goes on to the checks
    // after it.
    ASSERT_TRUE(phone.WaitUntil([] { return HeartManager::Instance && Hearts().IsReady(); }));
  };
  // A new player's start leads straight into the tutorial, and so does the next one while it is
  // unfinished.
  for (int kill = 0; kill < 3; ++kill) {
    phone.Start();
    Shortcuts::WaitForScene(phone, "GameScene");
    closeAndStartAgain();
    EXPECT_EQ(Hearts().CurrentHeart(), 5) << "the tutorial, closed " << kill + 1 << " times";
  }
  Shortcuts::OpenLevel(phone, 2);
  closeAndStartAgain();
  EXPECT_EQ(Hearts().CurrentHeart(), 4);
}

TEST_F(HeartsTest, DamagedTimersStartOverAndTheRefillGoesOn) {
  phone.services.offline = true;
  Launch();
  // A negative count is taken as 0: one period later there is 1 heart, where counting up from -3
  // would give -2.
  Record().heart = -3;
  Record().nextHeartTimeInfo = "2.03.2026 12.00.00";
  Record().infiniteHeartTimeInfo = "soon@later";
  DataManager::Instance->Save();
  Launch();
  EXPECT_FALSE(Hearts().HasHeart());
  Runtime::Current().JumpClock(10min);
  Launch();
  EXPECT_EQ(Hearts().CurrentHeart(), 1);
}

TEST_F(HeartsTest, ATimerTextThatIsNoTimerIsReportedAndCountsAsNone) {
  phone.services.offline = true;
  const std::string date = "05/03/2022 14:07:09";
  // The texts lack the length, have one part too many, or carry a length that is no time.
  for (const std::string& text : {date, date + "@00:20:00@00:20:00", date + "@soon"}) {
    Launch();
    Record().infiniteHeartTimeInfo = text;
    DataManager::Instance->Save();
    Launch();
    EXPECT_EQ(phone.Logged("MyTimer => Cannot read \"" + text + '"'), 1) << text;
    EXPECT_FALSE(Hearts().HasInfiniteHeart());
    EXPECT_TRUE(Hearts().IsMax());
  }
}

// The refill clock's start then lies in the future, so the wait is longer than a period.
TEST_F(HeartsTest, AfterTheClockIsSetBackTheCountdownShowsTheWholeWait) {
  Shortcuts::OpenMenu(phone);
  Spend(1);
  Runtime::Current().JumpClock(-2h);
  phone.Advance(1.5f);
  EXPECT_FALSE(Hearts().HasInfiniteHeart());
  // Two hours back plus the period of ten minutes, less the 1.5 seconds just played, is 02:09:58.
  EXPECT_THAT(Header().counterText->Text(), StartsWith("02:09:5"));
  const Ref<HeartPanel> popup = OpenPopup();
  EXPECT_THAT(popup->counterText->Text(), StartsWith("02:09:5"));

  // Leaves one minute of the wait, less the three seconds played in all.
  Runtime::Current().JumpClock(2h + 9min);
  phone.Advance(1.5f);
  EXPECT_THAT(popup->counterText->Text(), StartsWith("00:5"));
  EXPECT_EQ(Hearts().CurrentHeart(), 4);
  Runtime::Current().JumpClock(1min);
  phone.Advance(1.5f);
  EXPECT_EQ(popup->heartAmount->Text(), "5");
}

TEST_F(HeartsTest, TheHeaderShowsFullRefillingAndInfinite) {
  Shortcuts::OpenMenu(phone);
  EXPECT_TRUE(Sight::ShowsKey("Heart_Full"));
  EXPECT_FALSE(Sight::CanTap(Header().Object()));

  Spend(2);
  Runtime::Current().JumpClock(11min);
  phone.Advance(1.5f);
  EXPECT_EQ(Header().heartAmount->Text(), "4");
  // Eleven minutes give one heart and use up one minute of the next period.
  EXPECT_THAT(Header().counterText->Text(), StartsWith("08:5"));

  Hearts().UnlockInfiniteHeart(25h + 5min + 9s);
  // Hours run on past 24 instead of turning into days.
  EXPECT_EQ(Header().counterText->Text(), "25:05:09");
  EXPECT_FALSE(Sight::IsShown(Header().areaText));
  Runtime::Current().JumpClock(26h);
  phone.Advance(2.5f);
  EXPECT_TRUE(Sight::ShowsKey("Heart_Full"));
}

TEST_F(HeartsTest, TheHeaderIsRightWhileTheLoadingScreenStillFades) {
  Shortcuts::OpenLevel(phone, 2);
  Spend(2);
  SceneTransitionManager::Instance->Transition(TransitionStates::GameToMain);
  ASSERT_TRUE(phone.WaitUntil([] { return Scenes::ActiveName() == "MainMenu"; }));
  // Just a few frames, so the header has to be right from the outset and not after a later
  // refresh.
  phone.Frames();
  EXPECT_EQ(Header().heartAmount->Text(), "3");
  EXPECT_FALSE(Header().fullText->Object()->IsActive());
}

TEST_F(HeartsTest, ARefillTakesCoinsOnlyWhenItGivesHearts) {
  Shortcuts::OpenMenu(phone);
  Spend(3);
  Wallet::SetCoin(200);
  const Ref<HeartPanel> popup = OpenPopup();
  ASSERT_TRUE(phone.Tap(popup->priceText->Object()));
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_EQ(OnDisk().UserFirebaseDatabase.heart, 5);
  // The price is 75 for the whole refill, however many hearts are missing: 200 less 75.
  EXPECT_EQ(Wallet::Coin(), 125);

  // The last heart comes back while the popup is open.
  Spend(1);
  OpenPopup();
  Runtime::Current().JumpClock(10min);
  phone.Advance(1.5f);
  EXPECT_EQ(popup->heartAmount->Text(), "5");
  // Nothing is missing any more, so the tap must leave the balance at 125.
  ASSERT_TRUE(phone.Tap(popup->priceText->Object()));
  EXPECT_EQ(Wallet::Coin(), 125);
}

TEST_F(HeartsTest, TooFewCoinsForTheRefillLeadToTheStoreAndBackToTheRefill) {
  Shortcuts::OpenMenu(phone);
  Spend(5);
  // One coin short of the price.
  Wallet::SetCoin(74);
  const Ref<HeartPanel> popup = OpenPopup();
  ASSERT_TRUE(phone.Tap(popup->priceText->Object()));
  ASSERT_TRUE(phone.WaitUntil([] { return IsOpen(PanelPopupType::InGameStore); }, 2));
  EXPECT_EQ(Hearts().CurrentHeart(), 0);
  EXPECT_EQ(Wallet::Coin(), 74);

  const Node store = Scenes::Find<InGameStorePanel>()->Object();
  ASSERT_TRUE(phone.Tap(store->Find("Buy C_PACK_T1"), 5));
  ASSERT_TRUE(phone.TapText("Sheet_Buy"));
  ASSERT_TRUE(phone.TapText("Purchase_Continue", 5));
  phone.TapText("Trophy_Collect", 1);  // the shopper's trophy may come first
  // Read only now, as a trophy collected on the way may have added to the pack's 350 coins.
  const int coins = Wallet::Coin();
  EXPECT_GE(coins, 74 + 350);
  ASSERT_TRUE(phone.Tap(store->Find("Close")));
  // The popup is still there under the closed store, so the refill goes on without another tap on
  // the header.
  ASSERT_TRUE(phone.Tap(popup->priceText->Object(), 2));
  EXPECT_EQ(Hearts().CurrentHeart(), 5);
  EXPECT_EQ(Wallet::Coin(), coins - 75);
  EXPECT_FALSE(popup->IsOpen());
}

TEST_F(HeartsTest, SpendsRefillsAndTheirCoinsAreReported) {
  Shortcuts::OpenMenu(phone);
  EXPECT_EQ(Heard({"user_property", {{"logged_in", "false"}}}), 1);
  EXPECT_EQ(Heard({"user_property", {{"logged_in", "true"}}}), 1);
  EXPECT_EQ(Heard({"login", {{"method", "Android"}}}), 1);

  Spend(3);
  Wallet::SetCoin(200);
  const Ref<HeartPanel> popup = OpenPopup();
  ASSERT_TRUE(phone.Tap(popup->priceText->Object()));
  EXPECT_EQ(Heard({"spend_heart", {{"source", "LevelFail"}}}), 3);
  EXPECT_EQ(Heard({"btn_click", {{"value", "Heart"}}}), 1);
  EXPECT_EQ(Heard({"spend_virtual_currency", {{"source", "Heart"}, {"value", "75"}}}), 1);
  // One event for the refill with the number of hearts that it gave, whereas spending reports each
  // heart by itself.
  EXPECT_EQ(Heard({"earn_heart", {{"source", "Coin"}, {"value", "3"}}}), 1);
}

TEST_F(HeartsTest, AnAdGivesAHeartUnlessItFails) {
  Shortcuts::OpenMenu(phone);
  Spend(3);
  const Ref<HeartPanel> popup = OpenPopup();
  phone.Services().SetFault(SandboxService::Ads, Fault::Fail);
  ASSERT_TRUE(phone.TapText("Kit_Free"));
  ASSERT_TRUE(phone.WaitUntil([&] { return phone.Logged("Heart => Ad Failed!") == 1; }));
  EXPECT_TRUE(popup->IsOpen());

  // With levelRemoveAd at 2 the same button grants its heart without a wait for an ad: 5 less 3,
  // plus 1.
  Record().levelRemoveAd = 2;
  ASSERT_TRUE(phone.TapText("Kit_Free"));
  EXPECT_EQ(Hearts().CurrentHeart(), 3);
  EXPECT_FALSE(popup->IsOpen());
}

}  // namespace
