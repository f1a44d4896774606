/*
 * Plays the helper screens through taps on a simulated phone: the support slots in a level's
 * popup, and the stores that sell helpers for coins or an ad. The slots write their choice to
 * LevelHolder, purchases move Wallet and Inventory, and the tests compare those three with what
 * the screen shows. Remote values are set before the game starts, and a popup has to be closed
 * before the offers under it are tapped again.
 */
#include "ShopTest.h"
#include "engine/ui/Image.h"
#include "game/level/data/LevelHolder.h"
#include "game/meta/helpers/BuyHelperDisplay.h"
#include "game/meta/helpers/HelperKind.h"
#include "game/meta/helpers/SupportSelectController.h"
#include "game/playerdata/goods/Inventory.h"

namespace {

using namespace std::chrono_literals;
using enum SupportType;
using testing::ElementsAre;
using testing::IsEmpty;

class HelpersTest : public ShopTest {
 protected:
  // The bomb slot opens at level 10 and the joker's is already open at 7, so 10 is enough for
  // both.
  static constexpr int kBothUnlocked = 10;

  // The event's map would open by itself over the menu.
  HelpersTest() {
    // Set in the constructor, so that it is in place before a test body starts the game.
    SetRemote("eventDates", R"([{"eventName": "ValentinesDay2022", "endDateTime": "2022/02/21 15:00:00"}])");
  }

  static Ref<SupportSelectController> Slot(SupportType type) {
    return Named("Support " + EnumName(type))->Get<SupportSelectController>();
  }
  static bool ShowsPicked(SupportType type) { return Slot(type)->selectedImage->IsLive(); }
  static Node Offer(const std::string& helper, const char* button) { return Named("Helper " + helper)->Find(button); }

  void OpenPicker() {
    // The popup shows whichever level the holder has selected, so a level is chosen before it
    // opens.
    LevelHolder::Get().SelectMainLevel(3);
    PanelManager::Instance->OpenPopup(PanelPopupType::LevelSelect);
  }

  void OpenSupportStore() {
    Launch(kBothUnlocked);
    // Adding the negative of what is owned brings the bombs to 0. A tap on an owned support would
    // pick it; on an empty slot it opens the store.
    Inventory::SupportAmountAdd(Bomb, -Inventory::GetSupportAmount(Bomb));
    OpenPicker();
    Tap("Support Bomb");
    ASSERT_TRUE(IsOpen(PanelPopupType::SupportStore));
  }
};

TEST_F(HelpersTest, ASlotIsLockedUntilItsLevel) {
  Launch(7);
  OpenPicker();
  Tap("Support Bomb");
  EXPECT_TRUE(Sight::ShowsText("Unlocks at level 10"));
  EXPECT_FALSE(IsOpen(PanelPopupType::SupportStore));
  Tap("Support Joker");
  EXPECT_THAT(LevelHolder::Get().SelectedSupports, ElementsAre(Joker));
}

TEST_F(HelpersTest, TheSlotsShowTheChoiceWhereverItWasMade) {
  Launch(kBothUnlocked);
  OpenPicker();
  Tap("Support Bomb");
  Tap("Support Joker");
  EXPECT_THAT(LevelHolder::Get().SelectedSupports, ElementsAre(Bomb, Joker));

  // The menu's objects are built anew here, while the choice stays in LevelHolder, so the new
  // slots have to read it from there.
  Revisit();
  OpenPicker();
  EXPECT_TRUE(ShowsPicked(Bomb) && ShowsPicked(Joker));
  // A picked slot shows no text. Once unpicked it shows the owned amount again, here 1.
  EXPECT_THAT(Texts(Named("Support Bomb")), IsEmpty());
  Tap("Support Bomb");
  EXPECT_THAT(LevelHolder::Get().SelectedSupports, ElementsAre(Joker));
  EXPECT_THAT(Texts(Named("Support Bomb")), ElementsAre("1"));

  // Changes the choice behind the slots' backs, so they have to read it again when the popup
  // opens.
  LevelHolder::Get().SelectedSupports.clear();
  OpenPicker();
  EXPECT_FALSE(ShowsPicked(Joker));
  // Picking a support does not spend it.
  EXPECT_EQ(Inventory::GetSupportAmount(Joker), 1);
}

TEST_F(HelpersTest, CoinsBuyOnceAndOnlyWhileTheyCoverThePrice) {
  OpenSupportStore();
  // Checks that a refused purchase led to the coin store and took nothing, then closes that store
  // so that the offer can be tapped again. Both uses need a balance of 399, one coin below the
  // price.
  const auto leaveCoinStore = [&] {
    EXPECT_TRUE(IsOpen(PanelPopupType::InGameStore));
    EXPECT_EQ(Wallet::Coin(), 399);
    EXPECT_EQ(Inventory::GetSupportAmount(Bomb), 0);
    TapClose(PanelPopupType::InGameStore);
  };
  Wallet::SetCoin(399);
  ASSERT_TRUE(phone.Tap(Offer("Bomb", "BuyWithCoin")));
  leaveCoinStore();

  Wallet::SetCoin(400);
  ASSERT_TRUE(phone.Tap(Offer("Bomb", "BuyWithCoin")));
  // The balance drops while the confirmation is already open, so Confirm has to check the price
  // again and not rely on the check made by the offer.
  Wallet::SetCoin(399);
  ASSERT_TRUE(Popups::Tap(phone, PanelPopupType::HelperBuyPopup, "Confirm"));
  leaveCoinStore();

  Wallet::SetCoin(1000);
  ASSERT_TRUE(phone.Tap(Offer("Bomb", "BuyWithCoin")));
  // Two quick taps must count as one purchase: 1000 - 400 leaves 600 coins and 3 bombs, where a
  // second charge would leave 200 and 6.
  TapTwice(Popups::Open(PanelPopupType::HelperBuyPopup)->Find("Confirm"));
  EXPECT_EQ(Wallet::Coin(), 600);
  EXPECT_EQ(Inventory::GetSupportAmount(Bomb), 3);
}

TEST_F(HelpersTest, AnAdGivesOneHelperAndThenRestsEvenOverARestart) {
  OpenSupportStore();
  // A failed ad gives no bomb and starts no rest, or the offer could not be tapped again right
  // after it.
  phone.Services().SetFault(SandboxService::Ads, Fault::Fail);
  ASSERT_TRUE(phone.Tap(Offer("Bomb", "BuyWithAd")));
  phone.Advance(2);
  EXPECT_EQ(phone.Logged("Helper Buy => Ad Failed!"), 1);
  phone.Services().SetFault(SandboxService::Ads, Fault::None);

  TapTwice(Offer("Bomb", "BuyWithAd"));
  ASSERT_TRUE(phone.WaitUntil([] { return Inventory::GetSupportAmount(Bomb) > 0; }));
  // The rest lasts 20 minutes and has just begun. It belongs to the bomb alone, so the joker's
  // offer is still free.
  EXPECT_THAT(Texts(Offer("Bomb", "BuyWithAd")), ElementsAre("x1", "19:59"));
  EXPECT_THAT(Texts(Offer("Joker", "BuyWithAd")), ElementsAre("x1", "Free"));
  EXPECT_FALSE(phone.Tap(Offer("Bomb", "BuyWithAd"), 8));
  TapClose(PanelPopupType::SupportStore);
  EXPECT_THAT(Texts(Named("Support Bomb")), ElementsAre("1"));

  // This starts the game again and sets the bombs back to 0, so only a saved rest can still block
  // the offer.
  OpenSupportStore();
  EXPECT_FALSE(phone.Tap(Offer("Bomb", "BuyWithAd"), 1));
  // A clock set back lengthens the rest by as much, and the countdown says so.
  Runtime::Current().JumpClock(-2h);
  // Gives the countdown time to redraw. With under 20 minutes left and the clock two hours back it
  // reads 02:1x, now in hours and minutes.
  phone.Advance(1);
  EXPECT_THAT(Texts(Offer("Bomb", "BuyWithAd")), ElementsAre("x1", testing::StartsWith("02:1")));
  // Two hours undo the setback, and 20 minutes more outlast what was left of the rest.
  Runtime::Current().JumpClock(2h + 20min);
  EXPECT_TRUE(phone.Tap(Offer("Bomb", "BuyWithAd")));
}

TEST_F(HelpersTest, EachRowOfALevelSellsItsOwnHelperAtItsRemotePrice) {
  // The entries carry no names: their place in the list decides the helper, Mouth, Pan, Hat here
  // and Joker, Bomb below. Prices and quantities all differ, so a mixed-up row would show.
  SetRemote("powerUpData", R"([{"price": 11, "value": 2}, {"price": 12, "value": 3}, {"price": 13, "value": 4}])");
  SetRemote("supportData", R"([{"price": 21, "value": 5}, {"price": 22, "value": 6}])");
  Launch(20);
  Shortcuts::OpenLevel(phone, 3);
  struct Case {
    PanelPopupType store;
    const char* name;
    ConsumeType kind;
    int price, quantity;
  };
  using enum PanelPopupType;
  using enum ConsumeType;
  for (const Case& each : {Case{PowerUpStore, "Mouth", powerup_mouth, 11, 2},
                           {PowerUpStore, "Pan", powerup_pan, 12, 3},
                           {PowerUpStore, "Hat", powerup_hat, 13, 4},
                           {SupportStore, "Joker", support_joker, 21, 5},
                           {SupportStore, "Bomb", support_bomb, 22, 6}}) {
    SCOPED_TRACE(each.name);
    // Exactly the price, the smallest balance that may buy.
    Wallet::SetCoin(each.price);
    const int owned = HelperKind::Of(each.kind).Owned();
    PanelManager::Instance->OpenPopup(each.store);
    // The header with the balance comes and goes with the store.
    EXPECT_TRUE(IsOpen(HeaderInGame));
    ASSERT_TRUE(phone.Tap(Offer(each.name, "BuyWithCoin"), 20));
    EXPECT_EQ(BuyHelperDisplay::Instance->priceText->Text(), std::to_string(each.price));
    ASSERT_TRUE(Popups::Tap(phone, HelperBuyPopup, "Confirm"));
    // The row's first text is the owned amount, which has to grow without reopening the store:
    // from 3 Mouths it would go to 5.
    EXPECT_EQ(Texts(Named(std::string("Helper ") + each.name)).front(), std::to_string(owned + each.quantity));
    TapClose(each.store);
    EXPECT_FALSE(IsOpen(HeaderInGame));
  }
}

}  // namespace
