/*
 * Runs the limited-time offer through whole starts of the game on a simulated phone. An Offer
 * writes itself as JSON, Comes() places a list of such entries in the remote configuration, starts
 * the game into the main menu and answers whether the popup is open four seconds later. The tests
 * then buy, cancel, stall a service or cut a save short, and call Comes() again to see whether the
 * offer returns. Payment is judged by the wallet, where the default offer is worth 777 coins and
 * an unpaid player has 0, so a double delivery would show as 1554.
 */
#include "ShopTest.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "game/meta/store/OfferValentinePanel.h"
#include "game/playerdata/PlayerPrefKey.h"

namespace {

constexpr char kProduct[] = "OFFER_VALENTINE";

// The phone's clock starts on 2 March 2026.
struct Offer {
  // The default window lies around the phone's clock, so a plain Offer() is running. Cases
  // override fields by name, and designated initializers must follow the order of declaration: a
  // new field has to go where the existing cases still compile.
  std::string start = "2026-03-01 10:00", end = "2026-03-09 10:00", kind = "Valentine", oldProduct;
  // Holds the elements without their brackets, which Json() adds. The three quantities differ, so
  // a test can tell from the number alone which payout a label shows.
  std::string payouts = R"({"type": "heart_h", "quantity": 2}, {"type": "coin", "quantity": 777},
                           {"type": "powerup_mouth", "quantity": 4})";

  // Doubled braces are how fmt writes a literal brace; the single pairs are the five arguments in
  // order.
  std::string Json() const {
    return fmt::format(R"({{"start": "{}", "end": "{}", "offerTypeInfo": "{}", "fakeIapId": "{}", "payouts": [{}]}})",
                       start, end, kind, oldProduct, payouts);
  }
};

class OfferTest : public ShopTest {
 protected:
  static Ref<OfferValentinePanel> Panel() { return Scenes::Find<OfferValentinePanel>(); }

  // Starts as a returning player does, and answers whether the offer came up.
  bool Comes(const std::string& offers = Offer().Json(), std::optional<SandboxService> stalled = {}) {
    // The brackets of the list are added here, so a caller offers several entries by joining their
    // JSON with commas.
    SetRemote("limitedTimeIAPOffers", '[' + offers + ']');
    // Comes after SetRemote, which starts the phone, and before the wait for the menu, so the
    // service is already stalled while the game loads.
    if (stalled) phone.Services().SetFault(*stalled, Fault::Stall);
    Prefs::SetInt(PlayerPrefKey::IS_IT_FIRST_PLAY, 0);
    Shortcuts::WaitForScene(phone, "MainMenu");
    phone.Advance(4);
    return IsOpen(PanelPopupType::ValentinesOffer);
  }
};

TEST_F(OfferTest, OnlyASoundValentineOfferThatHasNotEndedOpens) {
  struct Case {
    Offer offer;
    bool opens, isLogged = false;
  };
  // An end on 2 March at 11:59 is already over, but a start on 8 March, six days ahead, does not
  // hold the offer back: the start has to be readable, no more. Offers that have ended or are of
  // another kind are passed over silently, while an unreadable date or a missing payout is logged.
  // 30 February would lie in the past too, so it is the log entry that shows it was refused as a
  // date.
  for (const Case& each : {Case{{}, true},
                           {{.start = "2026-03-08"}, true},
                           {{.start = "01.03.2026 10:00:30", .kind = "1"}, true},
                           {{.end = "2026-03-02 11:59"}, false},
                           {{.kind = "valentine"}, false},
                           {{.start = "soon"}, false, true},
                           {{.end = "2026/03/09 10:00"}, false, true},
                           {{.end = "2026-02-30 10:00"}, false, true},
                           {{.payouts = R"({"type": "coin", "quantity": 5})"}, false, true}}) {
    SCOPED_TRACE(each.offer.Json());
    // Logged() counts entries, so without this the skips of earlier cases would add to this one.
    phone.ClearLog();
    EXPECT_EQ(Comes(each.offer.Json()), each.opens);
    EXPECT_EQ(phone.Logged("LimitedTimeOffer => Skipped"), each.isLogged);
  }
}

TEST_F(OfferTest, ItShowsTheRunningOfferAndAnOldPriceThatTheStoreKnows) {
  // The first entry ended on 1 March at 11:00, so the popup has to pass it over and show the
  // second.
  ASSERT_TRUE(Comes(Offer{.end = "2026-03-01 11:00", .oldProduct = "C_PACK_T1"}.Json() + ',' + Offer().Json()));
  EXPECT_THAT(Texts(Panel()->Object()), testing::IsSupersetOf({"2", "777", "x4", "$9.99", "$3.99"}));
  // A product that the store does not know leaves the old price blank, but must not keep the popup
  // from opening.
  ASSERT_TRUE(Comes(Offer{.oldProduct = "NO_SUCH_PRODUCT"}.Json()));
  EXPECT_EQ(Panel()->textOldPrice->Text(), "");
}

TEST_F(OfferTest, ItWaitsForTheMenuButNotForTheRemoteValues) {
  EXPECT_TRUE(Comes(Offer().Json(), SandboxService::Database));
  EXPECT_FALSE(Comes(Offer().Json(), SandboxService::RemoteConfig));
  // Once a start has gone by without the remote values, lifting the stall in the same run must not
  // bring the popup up late.
  phone.Services().SetFault(SandboxService::RemoteConfig, Fault::None);
  EXPECT_FALSE(Popups::Await(phone, PanelPopupType::ValentinesOffer, 5));
}

TEST_F(OfferTest, ItComesBackUntilItsPurchaseIsDelivered) {
  struct Case {
    const char* what;
    std::function<void()> act;
    bool comesBack;
  };
  const Case cases[] = {
      {"closed", [&] { TapClose(PanelPopupType::ValentinesOffer); }, true},
      {"cancelled",
       [&] {
         PressBuy(kProduct);
         TapText("Sheet_Cancel");
       },
       true},
      {"failed",
       [&] {
         phone.Services().SetFault(SandboxService::Store, Fault::Fail);
         PressBuy(kProduct);
       },
       true},
      {"killed with the store's sheet open, by the next start", [&] { PressBuy(kProduct); }, true},
      {"bought", [&] { Buy(kProduct); }, false},
      {"bought, and killed before the save that holds the goods",
       [&] {
         // The hook throws at each step that touches the player's data file, so the sale goes
         // through while the save with the goods fails. The next start has to deliver the 777
         // coins and keep the offer closed.
         Files::BeforeEachStep([](const std::filesystem::path& file, Files::Step) {
           if (file.filename() == DataManager::File) throw std::system_error(std::make_error_code(std::errc::io_error));
         });
         Buy(kProduct);
       },
       false},
  };
  int player = 0;
  for (const auto& [what, act, comesBack] : cases) {
    SCOPED_TRACE(what);
    // A new player for each case, or the purchase of one case would hide the offer from those
    // after it.
    SwitchPlayer(fmt::format("player{}", ++player));
    ASSERT_TRUE(Comes());
    // PressBuy() asserts inside a void function, which ends that function alone; this wrapper
    // passes the failure on and stops the test.
    ASSERT_NO_FATAL_FAILURE(act());
    phone.Frames(3);
    // The second start shows that the outcome lasts: an unsold offer comes back again after being
    // closed, and a sold one still counts 777 coins.
    for (int start = 0; start < 2; ++start) {
      EXPECT_EQ(Comes(), comesBack);
      EXPECT_EQ(Wallet::Coin(), comesBack ? 0 : 777);
      if (comesBack) TapClose(PanelPopupType::ValentinesOffer);
    }
  }
}

// Phones A and B of one account both show the offer, B since a start that could not reach the cloud, and A sells it.
// The cloud's answer to B brings A's coins and the offer bought: it closes on B, and a press on it sells nothing. A
// purchase of it that B's store makes all the same is delivered.
TEST_F(OfferTest, AnOfferSoldOnAnotherPhoneClosesOnceTheRecordKnowsAndSellsNoMore) {
  // Coins and sales are totals over both phones. One sale gives 777 and one ledger entry; when B's
  // sheet was already open, both sales stand, with 1554 coins and two entries.
  struct Case {
    const char* what;
    bool pressedBefore;
    float secondsAfter;
    int coins;
    long sales;
  };
  const Case cases[] = {
      {"pressed as the answer comes", false, 0, 777, 1},
      {"pressed 15 seconds later", false, 15, 777, 1},
      {"bought in the store's sheet, which was open before the answer", true, 0, 2 * 777, 2},
  };
  int player = 0;
  for (const auto& [what, pressedBefore, secondsAfter, coins, sales] : cases) {
    SCOPED_TRACE(what);
    SwitchPlayer(fmt::format("account{}", ++player));
    ASSERT_TRUE(Comes());
    Buy(kProduct);
    // Until A's record has been sent, the cloud has nothing to tell B.
    ASSERT_TRUE(phone.WaitUntil([] { return DataManager::Instance->IsSent(); }));

    ChangePhone();
    // Comes() starts the phone itself and can only stall a service, not make it fail, so the
    // refusal is set again before each frame of that start.
    phone.beforeFrame = [this] { phone.Services().SetFault(SandboxService::Database, Fault::Fail); };
    ASSERT_TRUE(Comes());
    // Remembered while the button is there: by the time of the later tap the popup may have
    // closed, and the tap has to land where the button was.
    const Vec2 buy = Sight::PositionOf(BuyButton(kProduct));
    if (pressedBefore) PressBuy(kProduct);
    phone.beforeFrame = {};
    phone.Services().SetFault(SandboxService::Database, Fault::None);
    ASSERT_TRUE(phone.WaitUntil([] { return Wallet::Coin() >= 777; }, 70)) << "the cloud's answer";
    phone.Advance(secondsAfter);
    if (!pressedBefore) phone.Tap(buy);
    // Nothing is asserted about this tap, since a sheet is expected in the last case alone. In the
    // other two, the ledger shows that nothing was sold.
    phone.TapText("Sheet_Buy", 2);
    phone.Advance(1);
    EXPECT_FALSE(IsOpen(PanelPopupType::ValentinesOffer));
    EXPECT_EQ(Wallet::Coin(), coins);
    EXPECT_EQ(std::ranges::count(phone.Services().Ledger(), kProduct, &LedgerEntry::productId), sales);
  }
}

TEST_F(OfferTest, ItWaitsForAStartWhoseStoreKnowsItsPriceAndThenPaysWhatItPromised) {
  for (const bool offline : {true, false}) {
    SCOPED_TRACE(offline ? "offline" : "with the store stalled");
    ASSERT_TRUE(Comes());
    TapClose(PanelPopupType::ValentinesOffer);
    phone.ClearLog();
    phone.services.offline = offline;
    // Offline and stalled are two ways for the store not to know its prices; in both the offer has
    // to sit out this start.
    EXPECT_FALSE(Comes(Offer().Json(), offline ? std::nullopt : std::optional(SandboxService::Store)));
    phone.services.offline = false;
    phone.Services().SetOffline(false);
    phone.Services().SetFault(SandboxService::Store, Fault::None);
    EXPECT_FALSE(Popups::Await(phone, PanelPopupType::ValentinesOffer, 5)) << "not in the middle of the run";
    // The log was cleared before the start, so the counts belong to it: the missing price is noted
    // once, and the product is not mistaken for one that the store does not have.
    EXPECT_EQ(phone.Logged("unknown product"), 0);
    EXPECT_EQ(phone.Logged("not know the price of OFFER_VALENTINE"), 1);
  }
  ASSERT_TRUE(Comes());
  Buy(kProduct);
  EXPECT_EQ(Wallet::Coin(), 777);
}

TEST_F(OfferTest, APurchaseCutOffByAKillPaysWhatItPromisedOnceAndEndsTheOffer) {
  ASSERT_TRUE(Comes());
  // Stalls the delivery alone, so the sheet can still be confirmed while the wallet stays at 0.
  phone.Services().SetFault(SandboxService::Store, Fault::Stall, "deliver");
  Buy(kProduct);
  ASSERT_EQ(Wallet::Coin(), 0);
  bool hasShown = false;
  // Comes() looks once, at the end, and would miss a popup that opened and closed again. This
  // looks after each frame and remembers, and it allows for frames in which the panel manager or
  // the panel does not exist yet.
  phone.afterFrame = [&] { hasShown = hasShown || (PanelManager::Instance && Panel() && Panel()->IsOpen()); };
  for (int start = 0; start < 2; ++start) {
    EXPECT_FALSE(Comes());
    EXPECT_EQ(Wallet::Coin(), 777);
  }
  EXPECT_FALSE(hasShown) << "not even for the moment before the delivery";
}

}  // namespace
