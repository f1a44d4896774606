#include <nlohmann/json.hpp>

#include "ShopTest.h"
#include "game/foundation/util/MyTimer.h"
#include "game/meta/tipbox/TipBoxManager.h"
#include "game/playerdata/cloud/FirebaseDatabaseManager.h"
#include "game/playerdata/goods/Inventory.h"
#include "game/playerdata/hearts/HeartManager.h"

namespace {

using nlohmann::json;
using testing::ElementsAre;

// A player's first run on a new phone, signed in while the cloud cannot be reached, and the next start, when it can.
class NewPhoneTest : public ShopTest {
 protected:
  // Wins the first level, and buys these in the store.
  void PlayOffTheCloud(std::initializer_list<const char*> products) {
    ChangePhone();
    phone.beforeFrame = [this] { phone.Services().SetFault(SandboxService::Database, Fault::Fail); };
    Win(1);
    TapText("Win_Next");
    TapText("TipBox_Collect");
    Shortcuts::WaitForScene(phone, "MainMenu");
    Tap("Tab Shop");
    for (const char* product : products) {
      Buy(product);
      TapText("Purchase_Continue");
      if (IsOpen(PanelType::TrophyEarnDisplay)) TapText("Trophy_Collect");
    }
    phone.beforeFrame = {};
    ASSERT_FALSE(DataManager::Instance->IsSent());
  }

  // Starts the game again with the cloud in reach, holding what the player's other phone left there.
  void Reconnect(const json& stored) {
    phone.Start();
    Services().SetCloudValue(UserPath(), stored.dump());
    ASSERT_TRUE(phone.WaitUntil([] { return Cloud() && Cloud()->IsCompletedLoad; }));
    phone.Frames(2);
  }

  static Ref<FirebaseDatabaseManager> Cloud() { return FirebaseDatabaseManager::Instance; }
  std::string UserPath() const { return "Users/" + Sandbox::CloudUserId(phone.services.account); }
  json InCloud() { return json::parse(Services().CloudValue(UserPath()).value_or("null")); }

  // A timer text that runs for that long from now.
  static std::string Running(std::chrono::hours hours) {
    MyTimer timer;
    timer.Active(hours);
    return timer.GetSaveData();
  }

  static std::vector<int> Trophy(int questID) {
    for (const CapsuleList<int>& trophy : DataManager::Record().achievements) {
      if (trophy.data.at(0) == questID) return trophy.data;
    }
    return {};
  }
};

TEST_F(NewPhoneTest, TheCloudsRecordGainsEverythingThatTheFirstRunHasOverItsFreshStart) {
  PlayOffTheCloud({"PACK_SUPER", "SUPPORT_BOMB"});
  Inventory::SupportAmountAdd(SupportType::Joker, -1);
  const UserFirebaseDatabase played = DataManager::Record();
  // A fresh start's 3 of each power-up and 1 of each support, and what was bought and spent.
  ASSERT_THAT(played.powerUpAmounts, ElementsAre(6, 6, 6));
  ASSERT_THAT(played.supportAmounts, ElementsAre(6, 0));
  ASSERT_THAT(played.quest, ElementsAre(1, 7));
  ASSERT_THAT(played.achievements.at(0).data, ElementsAre(1, 0, 1));

  const std::vector<FreeTipBoxInfo> storedBoxes{{Running(std::chrono::hours(10)), 3},
                                                {Running(std::chrono::hours(2)), 1}};
  const std::string storedHearts = Running(std::chrono::hours(1));
  Reconnect(
      {{"coin", 100},
       {"heart", 2},
       {"powerUpAmounts", {1, 0, 8}},
       {"supportAmounts", {4, 2}},
       {"infiniteHeartTimeInfo", storedHearts},
       {"freeTipBox", {{{"time", storedBoxes[0].time}, {"type", 3}}, {{"time", storedBoxes[1].time}, {"type", 1}}}},
       {"quest", {1, 3}},
       {"achievements", {{{"data", {1, 1, 0}}}, {{"data", {2, 0, 3}}}}}});
  const UserFirebaseDatabase& merged = DataManager::Record();
  EXPECT_EQ(merged.coin, 100 + played.coin);
  EXPECT_THAT(merged.powerUpAmounts, ElementsAre(4, 3, 11));
  // The joker was spent after the run first tried to reach the cloud, so it counts as spent.
  EXPECT_THAT(merged.supportAmounts, ElementsAre(9, 1));
  EXPECT_EQ(merged.heart, 2);
  // The time that the run was given adds up with the cloud's: the pack's three hours of infinite hearts after the hour
  // that runs there, and its large free tip box beside those there.
  MyTimer hearts;
  hearts.Load(storedHearts);
  hearts.Add(std::chrono::hours(3));
  EXPECT_EQ(merged.infiniteHeartTimeInfo, hearts.GetSaveData());
  std::vector<FreeTipBoxInfo> boxes = storedBoxes;
  boxes.insert(boxes.end(), played.freeTipBox.begin(), played.freeTipBox.end());
  EXPECT_EQ(merged.freeTipBox, boxes);
  // Progress on the quest and a trophy's tier adds up; a higher tier outranks more done on a lower one.
  EXPECT_THAT(merged.quest, ElementsAre(1, 3 + 7));
  EXPECT_THAT(Trophy(1), ElementsAre(1, 1, 0));
  EXPECT_THAT(Trophy(2), ElementsAre(2, 0, 3 + 7));
  EXPECT_EQ(Trophy(9), played.achievements.at(8).data);

  EXPECT_EQ(InCloud()["powerUpAmounts"], json({4, 3, 11}));
  EXPECT_EQ(InCloud()["infiniteHeartTimeInfo"], hearts.GetSaveData());
  EXPECT_EQ(Inventory::GetPowerUpAmount(PowerUpType::Pan), 3);
  EXPECT_TRUE(HeartManager::Instance->HasInfiniteHeart());
  EXPECT_TRUE(TipBoxManager::Instance->HasFreeTipBox());
}

// Nobody signs in to an offline run, so its record belongs to no account yet.
TEST_F(NewPhoneTest, AnOfflineFirstRunGoesToTheFirstAccountThatSignsInAndToNoOther) {
  ChangePhone();
  phone.services.offline = true;
  Win(1);
  TapText("Win_Next");
  TapText("TipBox_Collect");
  Shortcuts::WaitForScene(phone, "MainMenu");
  const UserFirebaseDatabase played = DataManager::Record();
  ASSERT_GT(played.coin, 0);
  ASSERT_THAT(played.quest, ElementsAre(1, 7));

  phone.services.offline = false;
  Reconnect({{"coin", 100}, {"powerUpAmounts", {1, 0, 8}}, {"quest", {1, 3}}});
  EXPECT_EQ(DataManager::Record().coin, 100 + played.coin);
  EXPECT_THAT(DataManager::Record().powerUpAmounts, ElementsAre(1, 0, 8));
  EXPECT_EQ(DataManager::Record().quest, played.quest);
  EXPECT_EQ(InCloud()["coin"], 100 + played.coin);

  // From now on the record is that account's.
  phone.services.account = "guest";
  Reconnect({{"coin", 7}});
  EXPECT_EQ(DataManager::Record().coin, 7);
}

TEST_F(NewPhoneTest, AQuestIsAheadByItsPlaceInTheCycleAndThenByWhatIsDoneOnIt) {
  // The first run begins the cycle and finishes its first quest in the first level.
  phone.WriteContent("tables/quests.json", R"([
    {"id": 7, "name": "meat", "counts": {"FoodType": "Meat"}, "text": "Quest_Meat", "icon": "ui/coin",
     "tiers": [{"needs": 2, "rewards": {"Coin": 10}}]},
    {"id": 8, "name": "ice", "counts": {"QuestType": "Frozen"}, "text": "Quest_Ice", "icon": "ui/coin",
     "tiers": [{"needs": 50, "rewards": {"Coin": 10}}]},
    {"id": 9, "name": "pepper", "counts": {"FoodType": "Pepper"}, "text": "Quest_Pepper", "icon": "ui/coin",
     "tiers": [{"needs": 50, "rewards": {"Coin": 10}}]}])");
  // No quest, an earlier one, one that the game no longer has; more done on the same one, a later one.
  const std::pair<json, bool> kStoredAndWhetherTheFirstRunIsAhead[] = {
      {json::array(), true}, {{7, 1}, true}, {{99, 5}, true}, {{8, 5}, false}, {{9, 0}, false}};
  for (const auto& [stored, isFirstRunAhead] : kStoredAndWhetherTheFirstRunIsAhead) {
    SCOPED_TRACE(stored.dump());
    PlayOffTheCloud({});
    const std::vector<int> played = DataManager::Record().quest;
    ASSERT_THAT(played, ElementsAre(8, 0));
    Reconnect({{"quest", stored}});
    EXPECT_EQ(DataManager::Record().quest, isFirstRunAhead ? played : stored.get<std::vector<int>>());
  }
}

}  // namespace
