/*
 * Buys through the store page, the in-game store and the simulated store sheet, and compares the
 * player's record, the store's ledger and the labels on screen. Much of it concerns purchases that
 * are cut short: the goods and the payment have to end up together, and a purchase that the store
 * offers again must not be delivered twice. For that the tests kill the game after a few frames or
 * make chosen file writes fail, then launch again and give the store time to repeat its offer.
 * Others move between phones and accounts by changing the data folder, the account or the cloud's
 * answers.
 */
#include "ShopTest.h"
#include "engine/storage/Files.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/meta/store/StorePackDisplayController.h"
#include "game/meta/store/StorePackDisplayManager.h"
#include "game/meta/store/StorePurchaseCompletePanel.h"
#include "game/meta/tipbox/TipBoxManager.h"
#include "game/playerdata/goods/Inventory.h"
#include "game/playerdata/hearts/HeartController.h"
#include "game/playerdata/hearts/HeartManager.h"
#include "game/services/store/Catalogue.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StoreTest : public ShopTest {
 protected:
  void OpenStore() {
    Launch();
    Tap("Tab Shop");
  }
  static Ref<StorePurchaseCompletePanel> Thanks() { return Scenes::Find<StorePurchaseCompletePanel>(); }
  // An owned product's button shows no text, not even a price. The button itself must be on
  // screen, because a missing one would be dereferenced.
  static bool ShowsOwned(const std::string& id) { return Texts(BuyButton(id)).empty(); }
};

TEST_F(StoreTest, EveryProductOnThePageIsCancelledFailedAndBought) {
  // The name that the thank-you panel shows for each product. A product added to the page needs an
  // entry here, or at() throws.
  const std::map<std::string, std::string> thanked{
      {"REMOVE_ADS_LITE", "Fewer Ads"},  {"REMOVE_ADS_ALL", "No Ads"},      {"TIP_BOX_1", "A Bigger Tip Box"},
      {"TIP_BOX_2", "A Bigger Tip Box"}, {"TIP_BOX_3", "A Bigger Tip Box"}, {"PACK_APPETIZE", "Appetizing Pack"},
      {"PACK_SUPER", "Super Pack"},      {"PACK_DUMO", "Dumo's Pack"},      {"PACK_SATIATING", "Satiating Pack"},
      {"C_PACK_T1", "350 Coins"},        {"C_PACK_T2", "750 Coins"},        {"C_PACK_T5", "2000 Coins"},
      {"C_PACK_T10", "4500 Coins"},      {"C_PACK_T20", "10000 Coins"},     {"C_PACK_T50", "28000 Coins"},
      {"POWERUP_MOUTH", "Hungry Mouth"}, {"POWERUP_PAN", "Frying Pan"},     {"POWERUP_HAT", "Magic Hat"},
      {"SUPPORT_BOMB", "Joker Bomb"},    {"SUPPORT_JOKER", "Joker"}};
  OpenStore();
  for (const ProductDefinition& product : LoadCatalogue()) {
    if (product.id == "OFFER_VALENTINE") continue;
    SCOPED_TRACE(product.id);
    // A copy, so it keeps the state that a cancelled and a failed purchase have to leave
    // untouched.
    const UserFirebaseDatabase before = DataManager::Record();
    PressBuy(product.id);
    TapText("Sheet_Cancel");
    phone.Services().SetFault(SandboxService::Store, Fault::Fail);
    PressBuy(product.id);
    phone.Advance(0.5f);
    phone.Services().SetFault(SandboxService::Store, Fault::None);
    ASSERT_TRUE(DataManager::Record() == before);
    ASSERT_FALSE(Thanks()->IsOpen());

    Buy(product.id);
    EXPECT_FALSE(DataManager::Record() == before);
    // Any state but Pending will do, since products that are used up and products that are kept
    // need not end in the same one.
    EXPECT_NE(phone.Services().Ledger().back().state, PurchaseState::Pending);
    EXPECT_EQ(Thanks()->purchasedNameText->Text(), thanked.at(product.id));
    EXPECT_EQ(Thanks()->purchaseShowParent->ChildCount(), 1);
    if (product.id.starts_with("TIP_BOX")) EXPECT_EQ(Thanks()->purchaseShowParent->Child(0)->name, product.picture);
    TapText("Purchase_Continue");
    // A purchase can also complete a trophy tier, whose popup would lie over the page.
    if (IsOpen(PanelType::TrophyEarnDisplay)) TapText("Trophy_Collect");
    EXPECT_EQ(ShowsOwned(product.id), product.type == ProductType::NonConsumable);
  }
  // One entry for each of the 20 products: cancelled and failed attempts leave no trace in the
  // ledger.
  EXPECT_EQ(phone.Services().Ledger().size(), thanked.size());
}

// After the kill the player is signed in, so the cloud's record replaces the phone's.
TEST_F(StoreTest, AKillInAnyFrameOfAPurchaseLeavesItPaidForAndDeliveredOrNeither) {
  const auto stock = [] { return std::pair(Wallet::Coin(), Inventory::GetPowerUpAmount(PowerUpType::MagicHat)); };
  for (int frames = 0; frames < 4; ++frames) {
    SCOPED_TRACE(frames);
    phone.Kill();
    // A new account and a folder of its own for each round, so the ledger holds this round's
    // purchase or nothing.
    phone.services.account = "buyer" + std::to_string(frames);
    phone.config.dataFolder.replace_filename(phone.services.account);
    OpenStore();
    const auto [coins, hats] = stock();
    PressBuy("PACK_SUPER");
    TapText("Sheet_Buy");
    // The kill falls 0 to 3 frames after the sheet is confirmed, at 1/20 second a frame.
    phone.Frames(frames);

    Launch();
    phone.Advance(3);
    // 0 or 1, and the rest is measured by it: no sale leaves the stock as it was, one sale adds
    // 2500 coins and 3 hats and starts the free time.
    const int bought = static_cast<int>(phone.Services().Ledger().size());
    EXPECT_EQ(stock(), std::pair(coins + 2500 * bought, hats + 3 * bought));
    EXPECT_EQ(HeartManager::Instance->HasInfiniteHeart(), bought == 1);
    EXPECT_EQ(TipBoxManager::Instance->HasFreeTipBox(), bought == 1);
  }
  // Shows that the last round, with three frames, really did reach a sale; at() throws if the
  // ledger is empty.
  EXPECT_EQ(phone.Services().Ledger().at(0).state, PurchaseState::Consumed);
}

// The save goes through and the confirmation does not reach the store's ledger, as a kill between the two leaves them.
// At the next start the store offers the purchase again.
TEST_F(StoreTest, APurchaseOfferedAgainAfterItsSaveIsOnlyConfirmed) {
  // Copies the entry of trophy 9 out of the record. The search result is not checked, so the
  // trophy must already have an entry when this is called.
  const auto shopper = [] {
    const auto& trophies = DataManager::Record().achievements;
    return std::ranges::find(trophies, 9, [](const CapsuleList<int>& trophy) { return trophy.data.at(0); })->data;
  };
  // The tuple holds copies, so what is kept as delivered does not follow later changes to the
  // record.
  const auto stock = [] {
    const UserFirebaseDatabase& record = DataManager::Record();
    return std::tuple(record.coin, record.powerUpAmounts, record.iap, record.ownedTipBox);
  };
  const auto revenueEvents = [this] {
    return std::ranges::count_if(Reported(AnalyticsService::Product),
                                 [](const std::string& line) { return line.starts_with("business"); });
  };
  for (const char* id : {"PACK_SUPER", "TIP_BOX_2"}) {
    SCOPED_TRACE(id);
    OpenStore();
    // The events add up over both products, so the new one is counted from here.
    const auto reportedBefore = revenueEvents();
    PressBuy(id);
    TapText("Sheet_Buy");
    // Set once the sheet is confirmed. It fails each write into the ledger's folder and lets the
    // player's own save through, which leaves the goods delivered and the purchase Pending.
    Files::BeforeEachStep([](const std::filesystem::path& file, Files::Step) {
      if (file.parent_path() == "ledger") throw std::system_error(std::make_error_code(std::errc::io_error));
    });
    phone.Advance(0.5f);
    TapText("Purchase_Continue");
    if (IsOpen(PanelType::TrophyEarnDisplay)) TapText("Trophy_Collect");
    const auto delivered = stock();
    const std::vector<int> counted = shopper();
    const auto reported = revenueEvents();
    ASSERT_EQ(reported, reportedBefore + 1);
    ASSERT_EQ(phone.Services().Ledger().back().state, PurchaseState::Pending);

    OpenStore();
    phone.Advance(3);
    EXPECT_NE(phone.Services().Ledger().back().state, PurchaseState::Pending);
    // The repeated offer may settle the ledger, but the goods, the trophy's count and the revenue
    // event must stay as they were.
    EXPECT_EQ(stock(), delivered);
    EXPECT_EQ(shopper(), counted);
    EXPECT_EQ(revenueEvents(), reported);
  }
}

// Dumo's pack gives twelve hours of infinite hearts and of the large free tip box. Each phone of the account buys it,
// the first while the cloud refuses; the first then hears of the second's in mid-run, and buys once more.
TEST_F(StoreTest, TimeBoughtOnTwoPhonesOfTheAccountAddsUp) {
  const auto buyThePack = [this] {
    Tap("Tab Shop");
    Buy("PACK_DUMO");
    TapText("Purchase_Continue");
    if (IsOpen(PanelType::TrophyEarnDisplay)) TapText("Trophy_Collect");
  };
  // The time left must lie within the last hour below the full sum, which allows for what has
  // passed since the purchases: for two packs, more than 23 and at most 24 hours.
  const auto expectBought = [](int packs) {
    const TimeSpan remaining = HeartManager::Instance->InfiniteHeart().RemainTime();
    EXPECT_GT(remaining, std::chrono::hours(12 * packs - 1));
    EXPECT_LE(remaining, std::chrono::hours(12 * packs));
    // The tip of a new player's own box and of each large one bought: 1 + 30 for each.
    EXPECT_EQ(TipBoxManager::Instance->FreeTipBoxes().size(), packs);
    EXPECT_EQ(TipBoxManager::Instance->GetTotalPercentage(), 1 + 30 * packs);
  };
  const std::filesystem::path firstPhone = phone.config.dataFolder;
  Launch();
  // Keeps the first purchase on this phone, so that the second phone starts without knowing of it.
  phone.Services().SetFault(SandboxService::Database, Fault::Fail);
  buyThePack();
  ASSERT_FALSE(DataManager::Instance->IsSent());

  ChangePhone();
  Launch();
  buyThePack();
  ASSERT_TRUE(DataManager::Instance->IsSent());

  phone.Kill();
  phone.config.dataFolder = firstPhone;
  // Refuses the cloud from the first frame on, so the first phone begins with its own single pack.
  // Once the hook is removed, the other phone's purchase arrives in mid-run and has to be added,
  // not taken in its place.
  phone.beforeFrame = [this] { phone.Services().SetFault(SandboxService::Database, Fault::Fail); };
  Launch();
  expectBought(1);
  phone.beforeFrame = {};
  phone.Services().SetFault(SandboxService::Database, Fault::None);
  ASSERT_TRUE(phone.WaitUntil([] { return DataManager::Instance->IsSent(); }));
  expectBought(2);
  EXPECT_TRUE(Scenes::Find<HeartController>()->counterText->Text().starts_with("23:")) << "what the header shows";

  buyThePack();
  phone.Frames(5);
  expectBought(3);
  ChangePhone();
  Launch();
  expectBought(3);
}

TEST_F(StoreTest, APacksCardsMirrorItsRemoteGoodsAndLeaveOutWhatTheyHaveNoPlaceFor) {
  // The hearts, coins and pan have cells in this pack, which change to 2h, 5000 and 7. heart_m and
  // tipbox_p1_h have none, so neither 30 nor 9 appears, and the cells that the remote list does
  // not name keep their own amounts.
  SetRemote("staticConsumableIAPData", R"({"PACK_SUPER": {"consumeData": [
      {"type": "heart_m", "quantity": 30}, {"type": "tipbox_p1_h", "quantity": 9}, {"type": "coin", "quantity": 5000},
      {"type": "heart_h", "quantity": 2}, {"type": "powerup_pan", "quantity": 7}]}})");
  const auto check = [] {
    EXPECT_THAT(Texts(BuyButton("PACK_SUPER")->Parent()),
                ElementsAre("5000", "Super Pack", "3", "7", "3", "2h", "3h", "$6.99", "Chef's\npick"));
    EXPECT_THAT(Texts(BuyButton("PACK_APPETIZE")->Parent()),
                ElementsAre("1000", "Appetizing Pack", "1", "1", "1", "1h", "1h", "$2.99"));
  };
  OpenStore();
  check();
  Localization::SetLocale("tr");
  // The two durations of the other pack follow the language at once, without the page being opened
  // again.
  EXPECT_EQ(std::ranges::count(Texts(BuyButton("PACK_APPETIZE")->Parent()), "1 sa"), 2);
  Localization::SetLocale("en");
  PanelManager::Instance->OpenPopup(PanelPopupType::InGameStore);
  check();
}

// Turkish durations are the longest: "12 sa" in Dumo's pack.
TEST_F(StoreTest, EveryLabelOfAPackRowFitsItsCellWithRoomBetweenAndToTheFrameInBothLanguages) {
  constexpr float kRoom = 8 / kPixelsPerUnit;
  const auto inset = [](Rect rect) { return Rect{rect.min + kRoom, rect.max - kRoom}; };
  // Compares the horizontal edges alone; height plays no part.
  const auto within = [](const Rect& inner, const Rect& outer) {
    return outer.min.x <= inner.min.x && inner.max.x <= outer.max.x;
  };
  OpenStore();
  for (const char* locale : {"en", "tr"}) {
    Localization::SetLocale(locale);
    phone.Frames();
    for (const Ref<StorePackDisplayManager>& pack : Scenes::Root()->GetAllInChildren<StorePackDisplayManager>()) {
      const std::vector<Ref<StorePackDisplayController>>& cells = pack->storePackDisplayControllerList;
      ASSERT_FALSE(cells.empty());
      // The row's frame, drawn in by the room on both sides, so a text that stays inside it also
      // keeps its distance from the border.
      const Rect frame = inset(cells.front()->Object()->Parent()->Parent()->WorldRect());
      float leftEdge = frame.min.x;
      for (const Ref<StorePackDisplayController>& cell : cells) {
        SCOPED_TRACE(fmt::format("{} in {}", cell->contentAmount->Text(), locale));
        const Rect text = cell->contentAmount->WorldTextRect();
        EXPECT_TRUE(within(text, cell->Object()->WorldRect()));
        EXPECT_GE(text.min.x, leftEdge);
        // The next text must begin at least the room to the right of this one: if this ends at
        // pixel 100, the next may start at 108.
        leftEdge = text.max.x + kRoom;
      }
      // Takes back the room added after the last text, since the frame is already drawn in by it.
      EXPECT_LE(leftEdge - kRoom, frame.max.x);
    }
  }
}

TEST_F(StoreTest, TheFullAdRemovalCoversTheLiteOneAndIsRestoredOnANewPhone) {
  OpenStore();
  Buy("REMOVE_ADS_ALL");
  EXPECT_TRUE(ShowsOwned("REMOVE_ADS_LITE"));

  // Wipes the cloud's record, and the new folder leaves nothing on the phone either, so the
  // ownership can come back only through the store.
  phone.Services().SetCloudValue("Users/" + Sandbox::CloudUserId(phone.services.account), "null");
  phone.Kill();
  phone.config.dataFolder.replace_filename("another phone");
  OpenStore();
  EXPECT_FALSE(ShowsOwned("REMOVE_ADS_ALL"));
  ASSERT_TRUE(phone.Tap(Named("Button Store_Restore"), 30));
  TapText("Purchase_Continue");
  EXPECT_TRUE(ShowsOwned("REMOVE_ADS_ALL") && ShowsOwned("REMOVE_ADS_LITE"));
  EXPECT_FALSE(ShowsOwned("TIP_BOX_1"));
  // Covered by the full removal, the lite one must not be for sale any more.
  EXPECT_FALSE(phone.Tap(BuyButton("REMOVE_ADS_LITE"), 1));
}

TEST_F(StoreTest, TheInGameStoreSellsInBothScenesAndReopensAtItsTop) {
  Launch();
  for (const bool inLevel : {false, true}) {
    if (inLevel) Shortcuts::OpenLevel(phone, 3);
    const int before = Inventory::GetPowerUpAmount(PowerUpType::Pan);
    PanelManager::Instance->OpenPopup(PanelPopupType::InGameStore);
    Buy("PACK_DUMO");
    TapText("Purchase_Continue");
    EXPECT_EQ(Inventory::GetPowerUpAmount(PowerUpType::Pan), before + 12);
    TapClose(PanelPopupType::InGameStore);

    PanelManager::Instance->OpenPopup(PanelPopupType::InGameStore);
    phone.Advance(1);
    // Buying Dumo's pack may have moved the list; after reopening, the first coin pack has to be
    // in reach without scrolling.
    EXPECT_TRUE(Sight::CanTap(BuyButton("C_PACK_T1")));
    TapClose(PanelPopupType::InGameStore);
  }
}

TEST_F(StoreTest, ThePanelShowsWhatItKnowsAndContinueClearsItAll) {
  Launch();
  // Neither "Newbie" nor 3 stands for anything that the panel can show. Both are logged, and the
  // panel stays closed instead of opening empty.
  VaskEventManager::TriggerEvent(events::kPrepareStorePackPurchaseComplete, "Newbie");
  VaskEventManager::TriggerEvent(events::kPrepareAdRemovePurchaseComplete, 3);
  phone.Frames(3);
  EXPECT_EQ(phone.Logged("Cannot find asset reference"), 2);
  EXPECT_FALSE(Thanks()->IsOpen());

  // 750 is the last amount shown as the small heap and 751 the first shown as the big one. With no
  // Continue in between, both objects stand on the stage in the order of the events.
  VaskEventManager::TriggerEvent(events::kPrepareCoinPurchaseComplete, 750);
  VaskEventManager::TriggerEvent(events::kPrepareCoinPurchaseComplete, 751);
  phone.Frames(3);
  const Node stage = Thanks()->purchaseShowParent;
  ASSERT_EQ(stage->ChildCount(), 2);
  EXPECT_EQ(stage->Child(0)->name, Thanks()->storePackObjectsData.coinSmall.Key());
  EXPECT_EQ(stage->Child(1)->name, Thanks()->storePackObjectsData.coinBig.Key());
  TapText("Purchase_Continue");
  EXPECT_THAT(stage->Children(), IsEmpty());
  EXPECT_FALSE(Thanks()->IsOpen());
}

}  // namespace
