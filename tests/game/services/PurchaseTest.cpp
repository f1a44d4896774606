#include "engine/core/EnumNames.h"
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "game/foundation/shell/CanvasPurchaseBlocker.h"
#include "game/services/store/Catalogue.h"
#include "game/services/store/VaskIAPButton.h"
#include "tests/support/ServicesTest.h"

namespace {

using testing::ElementsAre;
using testing::Field;

constexpr char kCoins[] = "C_PACK_T1";  // 350 coins
constexpr char kPack[] = "PACK_SUPER";  // 2500 coins, then 3 of each power-up and more

class PurchaseTest : public ServicesTest {
 protected:
  // A store button of its own, so that no screen has to be found first.
  Ref<VaskIAPButton> AddButton(const std::string& id, VaskIAPButton::ButtonType type = {}) {
    const Node node = Scenes::Spawn(Scenes::Root(), "Button " + id, [&](const Node& button) {
      button->Add<Button>();
      button->Add<VaskIAPButton>(id)->buttonType = type;
    });
    phone.Frames();
    return node->Get<VaskIAPButton>();
  }
  static void Press(const Ref<VaskIAPButton>& button) { button->Object()->Get<Button>()->onClick.Emit(); }
  void Answer(const std::string& key) {
    ASSERT_TRUE(phone.TapText(key));
    phone.Frames(2);
  }
  void Buy(const std::string& id) {
    Press(AddButton(id));
    Answer("Sheet_Buy");
  }
  void PressRestore() {
    Press(AddButton("", VaskIAPButton::ButtonType::Restore));
    phone.Frames();
  }

  static bool IsBlocked() { return Sight::IsShown(CanvasPurchaseBlocker::Instance->Object()); }
  static int Mouths() { return DataManager::Record().powerUpAmounts.at(0); }
  void ExpectOnePurchase(PurchaseState state) {
    EXPECT_THAT(Services().Ledger(), ElementsAre(Field(&LedgerEntry::state, state)));
  }
};

TEST_F(PurchaseTest, EveryProductOfTheCatalogueChangesTheRecordAndIsSettled) {
  OpenMenu();
  for (const ProductDefinition& product : LoadCatalogue()) {
    for (const Payout& payout : product.payouts) EXPECT_TRUE(ParseEnum<ConsumeType>(payout.subtype)) << payout.subtype;
    const UserFirebaseDatabase before = DataManager::Record();
    Buy(product.id);
    EXPECT_NE(DataManager::Record(), before) << product.id;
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
  const std::map<std::string, std::function<void()>> endings{
      {"cancelled", [&] { Answer("Sheet_Cancel"); }},
      {"failed", [&] { Services().SetFault(SandboxService::Store, Fault::Fail); }},
      {"offline", [&] { Services().SetOffline(true); }},
      {"without its button",
       [&] {
         button->Object()->SetActive(false);
         Answer("Sheet_Cancel");
       }},
      {"dropped behind a stalled one",
       [&] {
         Services().SetFault(SandboxService::Store, Fault::Stall);
         Press(AddButton(kPack));
         EXPECT_FALSE(IsBlocked());
         Services().SetFault(SandboxService::Store, Fault::Fail);
       }},
  };
  for (const auto& [name, end] : endings) {
    Services().SetFault(SandboxService::Store, Fault::None);
    Services().SetOffline(false);
    button->Object()->SetActive(true);
    Press(button);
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
  EXPECT_TRUE(phone.WaitUntil([] { return !IsBlocked(); }));
}

TEST_F(PurchaseTest, APurchasePaidJustBeforeAKillIsDeliveredOnce) {
  OpenMenu();
  const int coins = Wallet::Coin();
  Services().SetFault(SandboxService::Store, Fault::Stall, "deliver");
  Buy(kCoins);
  ExpectOnePurchase(PurchaseState::Pending);

  for (int start = 0; start < 2; ++start) {
    OpenMenu();
    AddButton(kCoins);
    AddButton(kCoins);
    phone.Advance(3);
    EXPECT_EQ(Wallet::Coin(), coins + 350);
    ExpectOnePurchase(PurchaseState::Consumed);
  }
}

TEST_F(PurchaseTest, APackIsConfirmedOnlyOnceAllOfItIsOnDisk) {
  OpenMenu();
  const int mouths = Mouths();
  int savesLeft = 1;
  Files::BeforeEachStep([&](const std::filesystem::path& file, Files::Step step) {
    if (file.filename() == DataManager::File && step == Files::Step::Rename && savesLeft-- <= 0) {
      throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    }
  });
  Buy(kPack);
  phone.Advance(2);
  ExpectOnePurchase(PurchaseState::Pending);

  savesLeft = 100;
  phone.Frames(2);
  ExpectOnePurchase(PurchaseState::Consumed);
  OpenMenu();
  EXPECT_EQ(Mouths(), mouths + 3);
}

TEST_F(PurchaseTest, RemoteGoodsReplaceTheCataloguesAndABadReceiptCostsOnlyItsReport) {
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
  EXPECT_THAT(Services().Ledger(), testing::Each(Field(&LedgerEntry::state, PurchaseState::Consumed)));
  EXPECT_EQ(phone.Logged("Cannot read the receipt"), 2);
  EXPECT_EQ(CountEvents("join_group"), 0);
}

TEST_F(PurchaseTest, OneTimeProductsAreRestoredOnANewPhoneWithoutTheCloud) {
  OpenMenu();
  for (const char* id : {"REMOVE_ADS_ALL", "REMOVE_ADS_LITE", "TIP_BOX_2"}) Buy(id);
  EXPECT_EQ(DataManager::Record().levelRemoveAd, 2);

  Services().SetCloudValue("Users/" + Sandbox::CloudUserId("player"), "null");
  ChangePhone();
  OpenMenu();
  ASSERT_EQ(DataManager::Record().levelRemoveAd, 0);
  PressRestore();
  PressRestore();
  EXPECT_FALSE(IsBlocked());
  EXPECT_EQ(DataManager::Record().levelRemoveAd, 2);
  EXPECT_THAT(DataManager::Record().iap, ElementsAre("REMOVE_ADS_LITE", "REMOVE_ADS_ALL", "TIP_BOX_2"));
  EXPECT_EQ(std::ranges::count(DataManager::Record().ownedTipBox, 2), 1);
}

TEST_F(PurchaseTest, AButtonWaitsForTheStoreAndThenMakesThePurchasePressedMeanwhile) {
  phone.services.offline = true;
  OpenMenu();
  const auto button = AddButton(kCoins);
  const auto control = button->Object()->Get<Button>();
  button->PurchaseProduct();
  phone.Advance(3);
  EXPECT_FALSE(control->IsInteractable());
  EXPECT_FALSE(IsBlocked());

  Services().SetOffline(false);
  Answer("Sheet_Buy");
  ExpectOnePurchase(PurchaseState::Consumed);
  EXPECT_TRUE(control->IsInteractable());
  EXPECT_FALSE(AddButton("NO_SUCH_PRODUCT")->Object()->Get<Button>()->IsInteractable());
}

}  // namespace
