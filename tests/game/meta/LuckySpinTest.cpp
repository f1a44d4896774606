/*
 * Spins the prize wheel in the running game and compares what it pays with what it shows, then
 * checks the draw and the prize texts directly. A spin pays into the record as it starts and the
 * won popup follows when the wheel stops, so the tests can read the prize early and compare it
 * later. The wait until the next free spin is kept in the record too, and has to survive a
 * restart.
 */
#include "MainMenuTest.h"
#include "engine/core/EnumNames.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "game/meta/wheel/LuckySpin.h"
#include "game/meta/wheel/LuckySpinButtonController.h"
#include "game/meta/wheel/LuckySpinPrizeDisplayController.h"
#include "game/meta/wheel/LuckySpinWonDisplay.h"

namespace {

using namespace std::chrono_literals;

class LuckySpinTest : public MainMenuTest {
 protected:
  // Looked up anew on each call, because a second Launch replaces the scene's objects. A reference
  // kept from before it would be stale.
  static LuckySpin& Wheel() { return *Scenes::Find<LuckySpin>(); }
  static LuckySpinButtonController& SpinButton() { return *Scenes::Find<LuckySpinButtonController>(); }

  // Eight different amounts of coins, so that the balance tells which slot has won.
  void FillWheelWithCoins() {
    // Builds a JSON array by hand: amount 1 is preceded by the opening bracket, the others by a
    // comma, and the closing bracket is added on writing. Odd amounts also get a showpiece, so
    // both kinds of entry are on the wheel. It has to run before Launch, which builds the wheel
    // from this table.
    std::string table;
    for (int amount = 1; amount <= 8; ++amount) {
      table +=
          fmt::format(R"({}{{"type": "coin", "amount": {}, "weight": 1, "text": "Prize_Coins", "icon": "ui/coin"{}}})",
                      amount == 1 ? "[" : ",", amount, amount % 2 ? R"(, "showpiece": "ui/star")" : "");
    }
    phone.WriteContent("tables/wheel.json", table + "]");
  }

  // Waits for the won popup, and answers the amount that has stopped under the pointer.
  int AmountUnderPointer() {
    EXPECT_TRUE(phone.WaitUntil([] { return IsOpen(PanelPopupType::LuckySpinWon); }, 10));
    // The pointer is at the top of the wheel, so the slot whose image has the highest y is the one
    // that won.
    const auto top = std::ranges::max(Wheel().prizeDisplayControllerList, {},
                                      [](const auto& slot) { return slot->prizeImage->Object()->Position().y; });
    return std::stoi(top->prizeText->Text());
  }
};

TEST_F(LuckySpinTest, StopsOnWhatItPaidAndGivesOneMoreSpinForAnAd) {
  FillWheelWithCoins();
  Launch();
  Tap("Button LuckySpin");
  TapText("Wheel_Spin");
  // Read while the wheel is still turning. The wallet starts empty, so the balance equals the
  // prize.
  const int first = Wallet::Coin();
  // A call during the spin is only logged. If it paid as well, the sum after the second spin would
  // be too high.
  Wheel().SpinWheel();
  EXPECT_EQ(phone.Logged("Already spinning!"), 1);
  EXPECT_EQ(AmountUnderPointer(), first);
  const std::string wait = DataManager::Record().spin;

  TapText("Wheel_SpinWithAd");
  WatchAd();
  const int second = AmountUnderPointer();
  EXPECT_EQ(Wallet::Coin(), first + second);
  // The spin given for an ad must not restart the wait for the free one.
  EXPECT_EQ(DataManager::Record().spin, wait);
  EXPECT_FALSE(Sight::ShowsKey("Wheel_SpinWithAd"));

  TapText("Wheel_Continue");
  EXPECT_FALSE(IsOpen(PanelPopupType::LuckySpin) || IsOpen(PanelPopupType::LuckySpinWon));
  // Order and other events do not matter, but if both spins win the same amount, two such events
  // are needed.
  EXPECT_THAT(Reported(AnalyticsService::Event),
              testing::IsSupersetOf(std::vector<std::string>{"btn_click value=Wheel",
                                                             fmt::format("wheel_reward amount={} type=coin", first),
                                                             fmt::format("wheel_reward amount={} type=coin", second)}));
}

TEST_F(LuckySpinTest, AKillDuringTheSpinKeepsThePrizeAndTheWait) {
  FillWheelWithCoins();
  Launch();
  Tap("Button LuckySpin");
  TapText("Wheel_Spin");
  EXPECT_EQ(SpinButton().counterText->Text(), "24:00");
  const int prize = Wallet::Coin();

  // 24:00 less 18:52 leaves 5:08, and the moments already played bring the counter down to 05:07.
  // The game is killed before the wheel has stopped.
  Runtime::Current().JumpClock(18h + 52min);
  Launch();
  EXPECT_EQ(Wallet::Coin(), prize);
  Tap("Button LuckySpin");
  EXPECT_EQ(SpinButton().counterText->Text(), "05:07");
  EXPECT_FALSE(phone.Tap(SpinButton().Object(), 1));
  // Calls the handler past the button that cannot be tapped, so the spin itself has to refuse
  // during the wait.
  Wheel().OnClick_SpinWheel();
  EXPECT_EQ(Wallet::Coin(), prize);

  // Six hours outlast the 5:07 left. The menu stays open, so the button has to notice the end of
  // the wait by itself.
  Runtime::Current().JumpClock(6h);
  phone.Advance(60);
  TapText("Wheel_Spin");
  EXPECT_GT(Wallet::Coin(), prize);
}

TEST_F(LuckySpinTest, StaysShutWithoutANetwork) {
  PlayOffline();
  Launch();
  // The tap itself has to land, so it is the button's action that keeps the panel shut.
  Tap("Button LuckySpin");
  EXPECT_FALSE(IsOpen(PanelPopupType::LuckySpin));
}

TEST_F(LuckySpinTest, NeverPaysALockedPowerUp) {
  using enum ConsumeType;
  // Collects the types that come up in 200 draws. The result is a set, so the order of the draws
  // does not matter.
  const auto winners = [](std::vector<std::pair<ConsumeType, int>> weights) {
    std::vector<LuckySpinPrizeInfo> list;
    for (const auto [type, weight] : weights) list.push_back({.consumeType = type, .prizeWeight = weight});
    std::set<ConsumeType> won;
    for (int i = 0; i < 200; ++i) won.insert(LuckySpin::GetValue(list).consumeType);
    return won;
  };
  Launch(2);
  // At level 2 the pan and the hat are locked and their weights must drop out of the total. That
  // leaves 5 + 5, half each for mouth and coin, so 200 draws practically cannot miss either. The
  // heart's weight of 0 never wins.
  EXPECT_EQ(winners({{powerup_pan, 90}, {powerup_mouth, 5}, {powerup_hat, 90}, {heart, 0}, {coin, 5}}),
            (std::set{coin, powerup_mouth}));
  // Without the pan the total weight is 0, and the draw still has to answer the one prize left.
  EXPECT_EQ(winners({{powerup_pan, 90}, {coin, 0}}), std::set{coin}) << "a draw of 0";
}

TEST_F(LuckySpinTest, EveryPrizeIsWrittenInItsUnitAndChangesTheRecord) {
  using enum ConsumeType;
  const struct {
    ConsumeType type;
    std::string english, turkish;
  } texts[] = {{powerup_hat, "x3", "x3"}, {heart, "3x", "3x"},         {heart_h, "3h", "3 sa"},
               {heart_m, "3m", "3 dk"},   {tipbox_p4_m, "3m", "3 dk"}, {tipbox_p1_h, "3h", "3 sa"},
               {support_joker, "3", "3"}};
  Launch();
  const LuckySpinPrizeDisplayController& slot = *Wheel().prizeDisplayControllerList.front();
  for (const auto& [type, english, turkish] : texts) {
    SCOPED_TRACE(EnumName(type));
    slot.PopulatePrizeObject({.consumeType = type, .amount = 3});
    EXPECT_EQ(slot.prizeText->Text(), english);
    // The slot is not populated again: its text has to follow the language by itself. English is
    // restored for the next pass.
    Localization::SetLocale("tr");
    EXPECT_EQ(slot.prizeText->Text(), turkish);
    Localization::SetLocale("en");
  }

  LuckySpinWonDisplay& display = *Wheel().luckySpinWonDisplay;
  for (const LuckySpinPrizeInfo& prize : Wheel().luckySpinPrizeData.luckySpinPrizeInfoList) {
    SCOPED_TRACE(EnumName(prize.consumeType));
    // A copy taken for each prize, so that one prize's change cannot pass for the next one's.
    const UserFirebaseDatabase before = DataManager::Record();
    display.Prepare(prize);
    EXPECT_FALSE(DataManager::Record() == before);
    EXPECT_TRUE(Localization::Has(prize.PrizeNameLocalizedString));
  }
}

}  // namespace
