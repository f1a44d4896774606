#include "PlayerTest.h"
#include "engine/ui/Button.h"
#include "game/playerdata/cloud/CloudJson.h"
#include "game/playerdata/goods/Wallet.h"
#include "game/services/store/VaskIAPButton.h"

namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::Field;

constexpr char kCoins[] = "C_PACK_T1";  // 350 coins
constexpr char kOffer[] = "OFFER_VALENTINE";

// The cloud's record when the earlier version last reached it; another phone has since added a product and a best
// score. The phone played on without reaching it.
UserFirebaseDatabase CloudBeforeTheUnsentRun(UserFirebaseDatabase record) {
  record.coin = 350;
  record.iap = {"REMOVE_ADS_ALL"};
  record.levelRemoveAd = 2;
  record.userLevelScore = {0, 800};
  return record;
}

void PlayWithoutTheCloud(UserFirebaseDatabase& record) {
  record.coin = 900;
  record.powerUpAmounts = {2, 5, 9};
  record.userLevelScore = {0, 300, 120};
}

void ExpectCarriedOver(const UserFirebaseDatabase& record) {
  EXPECT_EQ(record.coin, 900);
  EXPECT_THAT(record.powerUpAmounts, ElementsAre(2, 5, 9));
  EXPECT_THAT(record.userLevelScore, ElementsAre(0, 800, 120));
  EXPECT_THAT(record.iap, ElementsAre("REMOVE_ADS_ALL"));
  EXPECT_EQ(record.levelRemoveAd, 2);
}

// The first starts after an earlier version of the game, which wrote the record's values to the cloud and kept what it
// still had to do in the preferences. Its files hold no changes, duties or marks of the cloud's, and the preferences
// hold no mark of having been taken over.
class UpdateTest : public PlayerTest {
 protected:
  struct Leftovers {
    UserSave save;
    UserFirebaseDatabase cloud;
    std::function<void()> preferences;
  };

  // Lays out what the earlier version left, with the game stopped once its preferences are written.
  void LeaveEarlierVersion(Leftovers left) {
    for (const char* key : {"UNSENT_RECORD_USER", "RESTORE_UNFINISHED", "OFFER_VALENTINE_BUY", "OFFER_VALENTINE_BUYER"})
      Prefs::Delete(key);
    if (left.preferences) left.preferences();
    phone.Frames();
    phone.Kill();
    UserSave& save = left.save;
    save.unsentChanges.clear();
    save.unconfirmedPurchases.clear();
    save.unreportedSales.clear();
    save.answeredChanges.clear();
    save.firstRunDeliveries.clear();
    save.unsentReports.clear();
    PutOnDisk(SaveFile::Write(save));
    earlierCloud_ = {UserPath(), CloudJson::Write(left.cloud)};
  }

  // Starts with the cloud as the earlier version left it.
  void FirstStart() {
    Launch([&](Sandbox& services) { services.SetCloudValue(earlierCloud_.first, earlierCloud_.second); });
  }

  // The cloud's record as the account's phones get it.
  UserFirebaseDatabase CloudRecord() {
    return UserFirebaseDatabase::MergeCopy(*CloudJson::Read<UserFirebaseDatabase>(*Services().CloudValue(UserPath())));
  }

  // A record that reached the cloud, and was then played on without reaching it, as another phone added to the cloud's.
  void LeaveUnsentRecord(const std::function<void()>& morePreferences = {}) {
    Launch();
    UserSave save = DataManager::User();
    const UserFirebaseDatabase cloud = CloudBeforeTheUnsentRun(save.UserFirebaseDatabase);
    PlayWithoutTheCloud(save.UserFirebaseDatabase);
    LeaveEarlierVersion({save, cloud, [&] {
                           Prefs::SetText("UNSENT_RECORD_USER", save.UserID);
                           if (morePreferences) morePreferences();
                         }});
  }

  // A store button of its own, so that no screen has to be found first.
  void AddButton(const std::string& id) {
    Scenes::Spawn(Scenes::Root(), "Button " + id, [&](const Node& button) {
      button->Add<Button>();
      button->Add<VaskIAPButton>(id);
    });
    phone.Advance(3);
  }

  void Buy(const std::string& id) {
    AddButton(id);
    Scenes::Root()->Find("Button " + id)->Get<Button>()->onClick.Emit();
    EXPECT_TRUE(phone.TapText("Sheet_Buy"));
    phone.Advance(1);
  }

  // Pays for the pack, which the store holds as pending and does not deliver in this run.
  std::string PayWithoutDelivery() {
    Shortcuts::OpenMenu(phone);
    Services().SetFault(SandboxService::Store, Fault::Stall, "deliver");
    Buy(kCoins);
    EXPECT_THAT(Services().Ledger(), ElementsAre(Field(&LedgerEntry::state, PurchaseState::Pending)));
    return Services().Ledger().back().transactionId;
  }

  long SalesOf(const std::string& transactionId) {
    return std::ranges::count_if(Services().Analytics(AnalyticsService::Product), [&](const AnalyticsRecord& line) {
      return line.name == "business" && line.values.contains("transactionId") &&
             line.values.at("transactionId") == transactionId;
    });
  }

  std::pair<std::string, std::string> earlierCloud_;
};

// Each leftover does at the first start what the earlier version's next start did with it, and at no later start.
TEST_F(UpdateTest, EachLeftoverOfTheEarlierVersionIsDoneOnce) {
  std::string transaction;
  int coins = 0;
  struct Row {
    const char* name;
    std::function<void()> leave, expect;
  };
  const Row kRows[] = {
      {"a record that did not reach the cloud goes over the cloud's, never on top of it", [&] { LeaveUnsentRecord(); },
       [&] {
         ExpectCarriedOver(Record());
         ExpectCarriedOver(CloudRecord());
         EXPECT_FALSE(Prefs::Has("UNSENT_RECORD_USER"));
       }},
      {"a sale cut off before its report is reported, and the store told",
       [&] {
         transaction = PayWithoutDelivery();
         UserSave save = DataManager::User();
         coins = save.UserFirebaseDatabase.coin + 350;
         save.UserFirebaseDatabase.coin = coins;
         save.UserFirebaseDatabase.deliveredPurchases = {transaction};
         LeaveEarlierVersion({save, save.UserFirebaseDatabase, {}});
       },
       [&] {
         AddButton(kCoins);
         EXPECT_EQ(Record().coin, coins);
         EXPECT_EQ(CloudRecord().coin, coins);
         EXPECT_EQ(SalesOf(transaction), 1);
         EXPECT_THAT(Services().Ledger(), ElementsAre(Field(&LedgerEntry::state, PurchaseState::Consumed)));
       }},
      {"a restore cut short is finished",
       [&] {
         Shortcuts::OpenMenu(phone);
         const UserSave save = DataManager::User();
         // The store holds the box as owned, and the phone and the cloud do not.
         Buy("TIP_BOX_2");
         LeaveEarlierVersion({save, save.UserFirebaseDatabase, [] { Prefs::SetInt("RESTORE_UNFINISHED", 1); }});
       },
       [&] {
         for (const UserFirebaseDatabase& record : {Record(), CloudRecord()}) {
           EXPECT_THAT(record.iap, ElementsAre("TIP_BOX_2"));
           EXPECT_THAT(record.ownedTipBox, ElementsAre(0, 2));
         }
         EXPECT_FALSE(Prefs::Has("RESTORE_UNFINISHED"));
       }},
      {"the offer bought is put into the record, and so reaches the account's other phones",
       [&] {
         Launch();
         const UserSave save = DataManager::User();
         LeaveEarlierVersion({save, save.UserFirebaseDatabase, [] { Prefs::SetInt("OFFER_VALENTINE_BUY", 1); }});
       },
       [&] {
         EXPECT_THAT(Record().boughtOffers, ElementsAre(kOffer));
         EXPECT_THAT(CloudRecord().boughtOffers, ElementsAre(kOffer));
       }},
  };
  int player = 0;
  for (const auto& [name, leave, expect] : kRows) {
    SCOPED_TRACE(name);
    SwitchPlayer(fmt::format("updater{}", ++player));
    leave();
    for (const bool isFirst : {true, false}) {
      SCOPED_TRACE(isFirst ? "the first start" : "the next start");
      isFirst ? FirstStart() : Launch();
      phone.Advance(1);
      expect();
    }
  }
}

// A first start signed in to another account leaves the earlier version's record beside the save, with what it left
// to do, until its own account signs in again.
TEST_F(UpdateTest, WhatTheEarlierRecordLeftWaitsForItsOwnAccount) {
  LeaveUnsentRecord([] { Prefs::SetInt("OFFER_VALENTINE_BUY", 1); });
  const std::string player = phone.services.account;
  phone.services.account = "friend";
  FirstStart();
  EXPECT_EQ(Record().coin, 0);
  EXPECT_THAT(Record().boughtOffers, testing::IsEmpty());

  phone.services.account = player;
  Launch();
  phone.Advance(1);
  for (const UserFirebaseDatabase& record : {Record(), CloudRecord()}) {
    ExpectCarriedOver(record);
    EXPECT_THAT(record.boughtOffers, ElementsAre(kOffer));
  }
}

}  // namespace
