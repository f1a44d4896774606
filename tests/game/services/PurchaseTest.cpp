/*
 * Purchases are driven through store buttons spawned for the purpose, and the player's record, the
 * store's ledger and the purchase blocker are checked afterwards. The main rule under test is that
 * a paid product is granted exactly once, whatever fails between payment, delivery, save and
 * confirmation. Faults hold the store at a chosen stage, a hook on file steps makes writes fail,
 * and OpenMenu starts the game again to let it recover. A ledger entry stays Pending until the
 * goods are safely stored, then becomes Consumed or Owned.
 */
#include <fmt/ranges.h>

#include "engine/core/EnumNames.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "game/foundation/shell/CanvasPurchaseBlocker.h"
#include "game/foundation/util/MyTimer.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/playerdata/cloud/CloudJson.h"
#include "game/services/store/Catalogue.h"
#include "game/services/store/VaskIAPButton.h"
#include "tests/support/ServicesTest.h"

namespace {

using testing::ElementsAre;
using testing::Field;

constexpr char kCoins[] = "C_PACK_T1";  // 350 coins
constexpr char kPack[] = "PACK_SUPER";  // 2500 coins, then 3 of each power-up and more

// What a purchase can change, with the timed goods in whole hours left.
struct Stock {
  int coins = 0;
  std::vector<int> powerUps;
  int64_t infiniteHeartHours = 0;
  size_t freeTipBoxes = 0;
  std::vector<std::string> oneTimeProducts;
  std::vector<int> ownedTipBoxes;

  static Stock Take() {
    const UserFirebaseDatabase& record = DataManager::Record();
    MyTimer infiniteHeart;
    infiniteHeart.Load(record.infiniteHeartTimeInfo);
    // A timer that has run out may have a negative rest, which counts as no hours.
    const TimeSpan left = std::max(infiniteHeart.RemainTime(), TimeSpan::zero());
    // Rounding up hides the seconds that a test takes: three hours of hearts less a few seconds
    // still count as 3, so stocks taken at different moments can be compared.
    return {record.coin,
            record.powerUpAmounts,
            std::chrono::ceil<std::chrono::hours>(left).count(),
            record.freeTipBox.size(),
            record.iap,
            record.ownedTipBox};
  }
  // Compares every field, so a new one takes part by itself, but it has to be added to Take and
  // PrintTo by hand.
  bool operator==(const Stock&) const = default;
  friend void PrintTo(const Stock& stock, std::ostream* out) {
    *out << fmt::format("{} coins, power-ups {}, {} h of hearts, {} free tip boxes, products {}, tip boxes {}",
                        stock.coins, stock.powerUps, stock.infiniteHeartHours, stock.freeTipBoxes,
                        stock.oneTimeProducts, stock.ownedTipBoxes);
  }
};

class PurchaseTest : public ServicesTest {
 protected:
  // A store button of its own, so that no screen has to be found first.
  Ref<VaskIAPButton> AddButton(const std::string& id, VaskIAPButton::ButtonType type = {}) {
    const Node node = Scenes::Spawn(Scenes::Root(), "Button " + id, [&](const Node& button) {
      button->Add<Button>();
      // The type is set inside the spawn callback, before the first frame runs with the button.
      button->Add<VaskIAPButton>(id)->buttonType = type;
    });
    phone.Frames();
    return node->Get<VaskIAPButton>();
  }
  static void Press(const Ref<VaskIAPButton>& button) { button->Object()->Get<Button>()->onClick.Emit(); }
  // A sheet that is not there fails the test but ends only this helper, so the caller goes on.
  void Answer(const std::string& key) {
    ASSERT_TRUE(phone.TapText(key));
    phone.Frames(2);
  }
  // Each call leaves another button in the scene, so a later purchase may find several for the
  // same product.
  void Buy(const std::string& id) {
    Press(AddButton(id));
    Answer("Sheet_Buy");
  }
  void PressRestore() {
    Press(AddButton("", VaskIAPButton::ButtonType::Restore));
    phone.Frames();
  }

  // Runs `act`, with every step of the save and of the store's ledger failing from the `kill`-th on, as a game killed
  // just before that step leaves them; then kills the game. Answers how many of those steps were tried.
  int KillBeforeStep(int kill, const std::function<void()>& act) {
    int steps = 0;
    Files::BeforeEachStep([kill, &steps](const std::filesystem::path& file, Files::Step) {
      const bool counts = file.filename() == DataManager::File || file.parent_path() == "ledger";
      // Only steps on the save file or in the ledger are counted; others pass untouched. With kill
      // at 2, steps 0 and 1 succeed and each later one throws, but is still counted. With kill at
      // 0 nothing gets through.
      if (counts && steps++ >= kill) throw std::system_error(std::make_error_code(std::errc::io_error));
    });
    act();
    // The frames let the work that the act set off reach its file steps before the game is killed.
    phone.Frames(3);
    phone.Kill();
    return steps;
  }

  static std::string CloudPath() { return "Users/" + Sandbox::CloudUserId("player"); }
  static bool IsBlocked() { return Sight::IsShown(CanvasPurchaseBlocker::Instance->Object()); }
  static int Mouths() { return DataManager::Record().powerUpAmounts.at(0); }
  // Also fails when the ledger holds a second entry, so a product charged twice is caught.
  void ExpectOnePurchase(PurchaseState state) {
    EXPECT_THAT(Services().Ledger(), ElementsAre(Field(&LedgerEntry::state, state)));
  }
};

TEST_F(PurchaseTest, EveryProductOfTheCatalogueChangesTheRecordAndIsSettled) {
  OpenMenu();
  for (const ProductDefinition& product : LoadCatalogue()) {
    // A payout whose subtype has no ConsumeType would otherwise be noticed only by what the player
    // fails to get.
    for (const Payout& payout : product.payouts) EXPECT_TRUE(ParseEnum<ConsumeType>(payout.subtype)) << payout.subtype;
    const UserFirebaseDatabase before = DataManager::Record();
    Buy(product.id);
    UserFirebaseDatabase after = DataManager::Record();
    EXPECT_EQ(after.deliveredPurchases.back(), Services().Ledger().back().transactionId) << product.id;
    // The new transaction id alone would make the two records differ. With the list put back, the
    // comparison below passes only if the goods themselves changed something.
    after.deliveredPurchases = before.deliveredPurchases;
    EXPECT_NE(after, before) << product.id;
    // Consumable products end as Consumed and one-time products as Owned, so the check only rules
    // out Pending.
    EXPECT_NE(Services().Ledger().back().state, PurchaseState::Pending) << product.id;
    EXPECT_FALSE(IsBlocked()) << product.id;
  }
  EXPECT_EQ(CountEvents("join_group"), std::ssize(LoadCatalogue()));
  EXPECT_EQ(Services().State().pushTags.at("PurchasedUser"), "true");
}

TEST_F(PurchaseTest, TheBlockerClosesOnEveryEnding) {
  OpenMenu();
  const int coins = Wallet::Coin();
  const auto button = AddButton(kCoins);
  // The map runs its endings in the order of their names, not as written here, so each pass first
  // resets the faults, the connection and the button.
  const std::map<std::string, std::function<void()>> endings{
      {"cancelled", [&] { Answer("Sheet_Cancel"); }},
      {"failed", [&] { Services().SetFault(SandboxService::Store, Fault::Fail); }},
      {"offline", [&] { Services().SetOffline(true); }},
      {"without its button",
       [&] {
         // The button goes inactive while its sheet is open, so closing the blocker must not
         // depend on the button being active.
         button->Object()->SetActive(false);
         Answer("Sheet_Cancel");
       }},
      {"dropped behind a stalled one",
       [&] {
         Services().SetFault(SandboxService::Store, Fault::Stall);
         Press(AddButton(kPack));
         // The blocker has to be gone while the store is still stalled, before either purchase
         // gets an answer.
         EXPECT_FALSE(IsBlocked());
         Services().SetFault(SandboxService::Store, Fault::Fail);
       }},
  };
  for (const auto& [name, end] : endings) {
    Services().SetFault(SandboxService::Store, Fault::None);
    Services().SetOffline(false);
    button->Object()->SetActive(true);
    Press(button);
    // Without this check, a blocker that never opened would pass for one that closed.
    EXPECT_TRUE(IsBlocked()) << name;
    end();
    phone.Frames(2);
    EXPECT_FALSE(IsBlocked()) << name;
  }
  EXPECT_EQ(Wallet::Coin(), coins);
  EXPECT_TRUE(Services().Ledger().empty());

  Services().SetFault(SandboxService::Store, Fault::Stall);
  PressRestore();
  EXPECT_TRUE(IsBlocked());
  // The stall is never lifted, so the blocker has to close without an answer from the store.
  EXPECT_TRUE(phone.WaitUntil([] { return !IsBlocked(); }));
}

TEST_F(PurchaseTest, APurchasePaidJustBeforeAKillIsDeliveredOnce) {
  OpenMenu();
  const int coins = Wallet::Coin();
  // Only the delivery stalls: the payment goes through and the ledger books it as Pending.
  Services().SetFault(SandboxService::Store, Fault::Stall, "deliver");
  Buy(kCoins);
  ExpectOnePurchase(PurchaseState::Pending);

  // The first start delivers the pack, and the second shows that it is not delivered again. Two
  // buttons for the same product wait each time, and together they may add 350 coins only once.
  for (int start = 0; start < 2; ++start) {
    OpenMenu();
    AddButton(kCoins);
    AddButton(kCoins);
    phone.Advance(3);
    EXPECT_EQ(Wallet::Coin(), coins + 350);
    ExpectOnePurchase(PurchaseState::Consumed);
  }
}

// The store never heard that the first phone delivered the pack, so it offers it again to a new phone, whose sign-in
// fails: that phone delivers it to a record of nobody, which joins the account as a first run once it signs in.
TEST_F(PurchaseTest, APurchaseThatTheStoreOffersAgainToANewPhoneCountsOnceWhenThatPhoneSignsIn) {
  OpenMenu();
  const int coins = Wallet::Coin();
  // The store books the purchase, but its confirmation, which follows the delivery, is lost.
  Files::BeforeEachStep([](const std::filesystem::path& file, Files::Step) {
    // The booking and the confirmation both write to the ledger. Booking happens while no purchase
    // is marked as delivered, so it passes; the write after delivery is the one that fails.
    const bool isConfirmation = file.parent_path() == "ledger" && !DataManager::Record().deliveredPurchases.empty();
    if (isConfirmation) throw std::system_error(std::make_error_code(std::errc::io_error));
  });
  Buy(kCoins);
  // The cloud must hold the delivered pack before the phone is changed, or the account would have
  // nothing to compare the second delivery with.
  ASSERT_TRUE(phone.WaitUntil([] { return DataManager::Instance->IsSent(); }, 0.5f));
  ExpectOnePurchase(PurchaseState::Pending);

  ChangePhone();
  phone.Start();
  // Set once the phone runs but before the Intro scene loads, so that the sign-in meets the fault.
  Services().SetFault(SandboxService::GamesPlatform, Fault::Fail);
  Scenes::Load("Intro");
  Prefs::SetInt(PlayerPrefKey::IS_IT_FIRST_PLAY, 0);
  Shortcuts::WaitForScene(phone, "MainMenu");
  AddButton(kCoins);
  phone.Advance(3);
  // Makes sure that the case is really set up: the pack was delivered again, to a record without
  // an account.
  ASSERT_FALSE(DataManager::User().HasUserID());
  ASSERT_EQ(Wallet::Coin(), coins + 350);

  OpenMenu();
  phone.Advance(3);
  const auto cloud = CloudJson::Read<UserFirebaseDatabase>(*Services().CloudValue(CloudPath()));
  // Both records now contain the pack. Joining them by adding up would give 700 coins more than at
  // the start, not 350.
  EXPECT_EQ(cloud->coin, coins + 350);
  EXPECT_EQ(Wallet::Coin(), coins + 350);
  ExpectOnePurchase(PurchaseState::Consumed);
}

TEST_F(PurchaseTest, APurchaseIsConfirmedOnlyOnceItIsOnDiskAndItsSaveIsTriedAgainQuietly) {
  OpenMenu();
  const int mouths = Mouths();
  bool isDiskFull = false;
  Files::BeforeEachStep([&](const std::filesystem::path& file, Files::Step step) {
    // Only the rename fails, the step that would put the new save in place, so the save on disk
    // stays as it was.
    if (isDiskFull && file.filename() == DataManager::File && step == Files::Step::Rename) {
      throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    }
  });
  for (const char* id : {kPack, "TIP_BOX_2"}) {
    isDiskFull = true;
    // Cleared for each product, so that the single error expected below belongs to this purchase
    // alone.
    phone.ClearLog();
    Buy(id);
    phone.Advance(5);
    EXPECT_EQ(Services().Ledger().back().state, PurchaseState::Pending) << id;
    // The goods are not on disk, so the store may not be told. Further attempts in these seconds
    // must not log the error again.
    EXPECT_EQ(phone.Logged("DataManager => Save Error"), 1) << id;

    isDiskFull = false;
    // No button is pressed and the game is not restarted: with room on the disk, the repeated save
    // succeeds by itself and the confirmation follows.
    phone.Advance(4.1f);
    EXPECT_NE(Services().Ledger().back().state, PurchaseState::Pending) << id;
  }
  OpenMenu();
  // Three more, not six or nine: trying the save again does not grant the goods again. The restart
  // makes sure that the count does not come from memory alone.
  EXPECT_EQ(Mouths(), mouths + 3);
  EXPECT_THAT(DataManager::Record().iap, ElementsAre("TIP_BOX_2"));
}

// The player is signed in. When the cloud takes the goods, its record replaces the phone's at the next start; when it
// cannot be reached, the phone's record is all there is.
TEST_F(PurchaseTest, AKillBeforeAnyStepOfADeliveryLeavesThePurchaseGrantedOnce) {
  // One product with the ledger state it must end in and the change it makes to a stock, applied
  // to the stock taken before buying.
  struct Purchase {
    const char* id;
    PurchaseState settled;
    std::function<void(Stock&)> addGoods;
  };
  const Purchase kPurchases[] = {
      {kPack, PurchaseState::Consumed,
       [](Stock& stock) {
         stock.coins += 2500;
         for (int& count : stock.powerUps) count += 3;
         stock.infiniteHeartHours += 3;
         ++stock.freeTipBoxes;
       }},
      {"TIP_BOX_2", PurchaseState::Owned,
       [](Stock& stock) {
         stock.oneTimeProducts.emplace_back("TIP_BOX_2");
         stock.ownedTipBoxes.push_back(2);
       }},
  };
  int player = 0;
  for (const bool cloudReached : {true, false}) {
    for (const auto& [id, settled, addGoods] : kPurchases) {
      int steps = 0;
      // The bound comes from the runs themselves. The run with kill at 0 sets steps, and each
      // later run renews it; with five steps, kill goes from 0 to 5. In the last run nothing
      // fails, which covers a kill just after the delivery.
      for (int kill = 0; kill <= steps; ++kill) {
        SCOPED_TRACE(fmt::format("{}{} killed before step {}", id, cloudReached ? "" : " off the cloud", kill));
        // A new player for each run keeps goods and ledger entries of earlier kills out of the
        // comparison.
        SwitchPlayer(fmt::format("buyer{}", ++player));
        OpenMenu();
        Stock expected = Stock::Take();
        addGoods(expected);
        // Set after the menu is open, so the start itself is not affected and only the purchase
        // goes without the cloud.
        if (!cloudReached) Services().SetFault(SandboxService::Database, Fault::Fail);
        // The payment is booked before the hook is in place. Lifting the stall inside
        // KillBeforeStep then makes the counted steps those of the delivery, not of the payment.
        Services().SetFault(SandboxService::Store, Fault::Stall, "deliver");
        Buy(id);
        steps = KillBeforeStep(kill, [&] { Services().SetFault(SandboxService::Store, Fault::None); });

        OpenMenu();
        AddButton(id);
        phone.Advance(3);
        EXPECT_EQ(Stock::Take(), expected);
        ExpectOnePurchase(settled);
      }
      // Guards the test itself: if the hook matched no files, the loop would end after one run and
      // prove nothing.
      EXPECT_GT(steps, 1) << id;
    }
  }
}

TEST_F(PurchaseTest, AKillBeforeAnyStepOfARestoreLeavesEachProductOnce) {
  OpenMenu();
  // Bought once for all the runs; the store goes on holding both as owned while the phones change.
  for (const char* id : {"REMOVE_ADS_ALL", "TIP_BOX_2"}) Buy(id);
  int steps = 0;
  for (int kill = 0; kill <= steps; ++kill) {
    SCOPED_TRACE(kill);
    // With the cloud's record emptied and a new phone, the products can come back only through the
    // restore.
    Services().SetCloudValue(CloudPath(), "null");
    ChangePhone();
    OpenMenu();
    steps = KillBeforeStep(kill, [&] { PressRestore(); });

    OpenMenu();
    // Restoring again after the kill must fill in what the first attempt missed without repeating
    // what it had already saved.
    PressRestore();
    EXPECT_EQ(DataManager::Record().levelRemoveAd, 2);
    EXPECT_THAT(DataManager::Record().iap, ElementsAre("REMOVE_ADS_ALL", "TIP_BOX_2"));
    EXPECT_THAT(DataManager::Record().ownedTipBox, ElementsAre(0, 2));
  }
  EXPECT_GT(steps, 0);
}

TEST_F(PurchaseTest, RemoteGoodsReplaceTheCataloguesAndABadReceiptCostsOnlyItsReport) {
  // Set before the start. For C_PACK_T1 the two entries of 100 add up to 200 in place of the
  // catalogue's 350. The empty list for C_PACK_T2 replaces nothing, so that pack still gives its
  // 750.
  Services().SetRemoteValue("staticConsumableIAPData", R"({
    "C_PACK_T1": {"discountValue": 0, "showDiscount": false,
                  "consumeData": [{"type": "coin", "quantity": 100}, {"type": "coin", "quantity": 100}]},
    "C_PACK_T2": {"discountValue": 10, "showDiscount": true, "consumeData": []}})");
  OpenMenu();
  const int coins = Wallet::Coin();
  Services().SetFault(SandboxService::Store, Fault::Rubbish);
  Buy("C_PACK_T1");
  Buy("C_PACK_T2");
  EXPECT_EQ(Wallet::Coin(), coins + 200 + 750);
  // An unreadable receipt stops neither the delivery nor the confirmation, only the report of the
  // purchase.
  EXPECT_THAT(Services().Ledger(), testing::Each(Field(&LedgerEntry::state, PurchaseState::Consumed)));
  EXPECT_EQ(phone.Logged("Cannot read the receipt"), 2);
  EXPECT_EQ(CountEvents("join_group"), 0);
}

TEST_F(PurchaseTest, OneTimeProductsAreRestoredOnANewPhoneWithoutTheCloud) {
  OpenMenu();
  for (const char* id : {"REMOVE_ADS_ALL", "REMOVE_ADS_LITE", "TIP_BOX_2"}) Buy(id);
  // REMOVE_ADS_LITE was bought after REMOVE_ADS_ALL and must not lower the level.
  EXPECT_EQ(DataManager::Record().levelRemoveAd, 2);

  Services().SetCloudValue("Users/" + Sandbox::CloudUserId("player"), "null");
  ChangePhone();
  OpenMenu();
  // Shows that the new phone starts without the products, so that what follows is the work of the
  // restore.
  ASSERT_EQ(DataManager::Record().levelRemoveAd, 0);
  // The second restore meets products that are already there and must add none of them again.
  PressRestore();
  PressRestore();
  EXPECT_FALSE(IsBlocked());
  EXPECT_EQ(DataManager::Record().levelRemoveAd, 2);
  // The order is checked as well, and it is not the order of buying: REMOVE_ADS_LITE now comes
  // first.
  EXPECT_THAT(DataManager::Record().iap, ElementsAre("REMOVE_ADS_LITE", "REMOVE_ADS_ALL", "TIP_BOX_2"));
  EXPECT_EQ(std::ranges::count(DataManager::Record().ownedTipBox, 2), 1);
}

TEST_F(PurchaseTest, AButtonWaitsForTheStoreAndThenMakesThePurchasePressedMeanwhile) {
  phone.services.offline = true;
  OpenMenu();
  const auto button = AddButton(kCoins);
  const auto control = button->Object()->Get<Button>();
  // Asked for while the store cannot be reached. The request has to be remembered without opening
  // the blocker, which would otherwise lock the screen for as long as the phone is offline.
  button->PurchaseProduct();
  phone.Advance(3);
  EXPECT_FALSE(control->IsInteractable());
  EXPECT_FALSE(IsBlocked());

  Services().SetOffline(false);
  // The button is not pressed again: the sheet opens for the purchase asked for earlier.
  Answer("Sheet_Buy");
  ExpectOnePurchase(PurchaseState::Consumed);
  EXPECT_TRUE(control->IsInteractable());
  // The store is ready by now, so this button stays disabled because its product is unknown, not
  // because it is waiting.
  EXPECT_FALSE(AddButton("NO_SUCH_PRODUCT")->Object()->Get<Button>()->IsInteractable());
}

}  // namespace
