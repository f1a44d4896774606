/*
 * Checks how quests and trophies count, pay, survive a restart and are shown in the menu. Progress
 * comes in by two ways: a direct report counts at once, while what a level collects waits until it
 * is committed. A finished tier pays its reward right away and joins a queue of popups, where an
 * ad can pay the same reward a second time. QuestsTest replaces the quest and trophy tables with
 * small ones, so the numbers in its tests come from the two tables below; the table tests at the
 * end use the game's own tables or deliberately broken copies.
 */
#include "MainMenuTest.h"
#include "engine/localization/Localization.h"
#include "engine/storage/Content.h"
#include "engine/ui/Slider.h"
#include "game/meta/quests/QuestDisplayManager.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/trophies/TrophyDisplayController.h"
#include "game/meta/quests/trophies/TrophyDisplayManager.h"
#include "game/meta/quests/trophies/TrophyEarnDisplayPanel.h"
#include "game/playerdata/goods/Inventory.h"

namespace {

using testing::ElementsAre;
using enum TrophyStateType;

// The quests run in this order and start over after the last: 4 onions for 1000 coins, then 2 ice
// for 2000 coins and two power-ups. The table test below swaps pieces of this text, so a change
// here has to keep those pieces.
constexpr char kQuests[] = R"([
  {"id": 7, "name": "onions", "counts": {"FoodType": "Onion"}, "text": "Quest_Onion", "icon": "ui/coin",
   "tiers": [{"needs": 4, "rewards": {"Coin": 1000}}]},
  {"id": 8, "name": "ice", "counts": {"QuestType": "Frozen"}, "text": "Quest_Ice", "icon": "ui/coin",
   "tiers": [{"needs": 2, "rewards": {"Coin": 2000, "PowerUp": 2}}]}])";

// Needs count from the tier before, not from zero. The vegan trophy takes 10 for Bronze, 20 more
// for Silver and 5 more for Gold, 35 in all.
constexpr char kTrophies[] = R"([
  {"id": 1, "name": "vegan", "counts": {"QuestType": "Vegan"}, "text": "Trophy_Vegan", "icon": "ui/coin", "tiers": [
    {"needs": 10, "rewards": {"Coin": 10}}, {"needs": 20, "rewards": {"Coin": 30}}, {"needs": 5, "rewards": {"Coin": 90}}]},
  {"id": 2, "name": "ads", "counts": {"QuestType": "AdWatch"}, "text": "Trophy_Ads", "icon": "ui/coin", "tiers": [
    {"needs": 2, "rewards": {"Coin": 7}}, {"needs": 50, "rewards": {"Coin": 8}}, {"needs": 50, "rewards": {"Coin": 9}}]}])";

class QuestsTest : public MainMenuTest {
 protected:
  // Written before the first launch, so that the game finds these tables when it loads.
  QuestsTest() {
    phone.WriteContent("tables/quests.json", kQuests);
    phone.WriteContent("tables/trophies.json", kTrophies);
  }

  static Quest& Current() { return *QuestManager::Instance->CurrentQuest; }
  // The index is the place in the table, 0 for vegan and 1 for ads, not the trophy's id. The queue
  // of popups holds the same indexes.
  static Quest& Trophy(int index = 0) { return *QuestManager::Instance->CurrentAchievements.at(index); }
  static std::vector<int>& Queue() { return DataManager::User().waitingToShowTrophiesIndexList; }
  static TrophyEarnDisplayPanel& Popup() { return *Scenes::Find<TrophyEarnDisplayPanel>(); }
  // Reads as "#3 10" for Bronze with 10 coins; Silver is #2 and Gold is #1.
  static std::string RankAndReward() {
    return Popup().trophyStateText->Text() + " " + Popup().rewardAmountText->Text();
  }

  static void Report(ProgressKind kind, int amount) {
    QuestManager::Progress(kind, amount, QuestLogic::Active, QuestSource::Player, false);
  }
  // Counts and commits in one go, as a won level would. A test that looks at the state between the
  // two steps calls them separately.
  static void Win(ProgressKind kind, int amount) {
    QuestManager::CountInLevel(kind, amount);
    QuestManager::CommitLevelProgress();
  }
};

TEST_F(QuestsTest, OnlyTheSameKindAndLogicCount) {
  Launch();
  Report(FoodType::Onion, 1);  // has the number of QuestType::Vegan
  // The quest waits for active progress, so this passive onion must leave its value at 1.
  QuestManager::Progress(FoodType::Onion, 1, QuestLogic::Passive, QuestSource::Player, false);
  EXPECT_EQ(Current().currentValue, 1);
  EXPECT_EQ(Trophy().currentValue, 0);
}

TEST_F(QuestsTest, ADirectReportDropsItsSurplusAndAWinCarriesItOver) {
  Launch();
  Report(QuestType::Vegan, 9);
  // 9 and 50 make 59, far over the 10 for Bronze, and the next tier still starts from 0.
  Report(QuestType::Vegan, 50);
  EXPECT_EQ(std::pair(Trophy().state, Trophy().currentValue), std::pair(Bronze, 0));

  // Nothing moves until the commit. Then 24 fills the 20 for Silver, and the remaining 4 count
  // towards Gold.
  QuestManager::CountInLevel(QuestType::Vegan, 24);
  EXPECT_EQ(Trophy().state, Bronze);
  QuestManager::CommitLevelProgress();
  EXPECT_EQ(std::pair(Trophy().state, Trophy().currentValue), std::pair(Silver, 4));

  Win(QuestType::Vegan, 100);
  EXPECT_EQ(Trophy().state, Gold);
  // The coins are there although no popup has been collected: tiers pay when they are reached.
  EXPECT_EQ(Wallet::Coin(), 10 + 30 + 90);
}

TEST_F(QuestsTest, QuestsPayAndCycle) {
  Launch();
  // The reward names a number of power-ups and no type, so the sum over the types is compared.
  const auto powerUps = [] {
    int sum = 0;
    for (const auto type : EnumValues<PowerUpType>()) sum += Inventory::GetPowerUpAmount(type);
    return sum;
  };
  const int before = powerUps();
  Win(FoodType::Onion, 9);
  // Nine onions finish a quest that needs four, and the surplus does not pass to the next quest.
  EXPECT_EQ(std::pair(Current().id, Current().currentValue), std::pair(std::string("ice"), 0));
  QuestManager::Instance->TEST_COMPLETE_CURRENT_QUEST();
  EXPECT_EQ(Current().id, "onions");
  EXPECT_EQ(Wallet::Coin(), 3000);
  EXPECT_EQ(powerUps(), before + 2);

  phone.Frames();  // a tier's reports go out once the save that holds it has gone through
  std::vector<std::string> quests;
  for (const std::string& line : Reported(AnalyticsService::Event)) {
    if (line.starts_with("quest_")) quests.push_back(line);
  }
  EXPECT_THAT(quests, ElementsAre("quest_start progress_value=onions", "quest_completion progress_value=onions",
                                  "quest_start progress_value=ice", "quest_completion progress_value=ice",
                                  "quest_start progress_value=onions"));
}

TEST_F(QuestsTest, EverythingIsTheSameAfterARestartSignedInOrNot) {
  for (const bool offline : {true, false}) {
    SCOPED_TRACE(offline);
    phone.Kill();
    // Adds to the folder's name, so each pass has a folder of its own and does not load the
    // progress of the pass before.
    phone.config.dataFolder += "-next";
    phone.services.offline = offline;
    Launch();
    // Four onions finish the first quest for 1000 coins, 13 vegan give Bronze with 3 left over and
    // 10 coins, and one ice counts for quest 8. That makes the 1010 coins and the values expected
    // after the restart.
    Win(FoodType::Onion, 4);
    Win(QuestType::Vegan, 13);
    QuestManager::CountNow(QuestType::Frozen);
    phone.Advance(1);

    Launch();
    EXPECT_THAT((std::array{Current().questID, Current().currentValue}), ElementsAre(8, 1));
    EXPECT_EQ(std::pair(Trophy().state, Trophy().currentValue), std::pair(Bronze, 3));
    EXPECT_EQ(Wallet::Coin(), 1010);
    EXPECT_EQ(RankAndReward(), "#3 10");
    // Collecting confirms what was already paid, so the wallet stays at 1010 and the popup is gone
    // at the next start.
    TapText("Trophy_Collect");

    Launch();
    EXPECT_FALSE(IsOpen(PanelType::TrophyEarnDisplay));
    EXPECT_EQ(Wallet::Coin(), 1010);
  }
}

TEST_F(QuestsTest, ATierIsSavedEvenIfNobodySavesTheQuests) {
  PlayOffline();
  Launch();
  Report(QuestType::Vegan, 10);
  // Restarts straight after the report with no save in between, so the tier and its coins must
  // have been stored by reaching it.
  Launch();
  EXPECT_EQ(Trophy().state, Bronze);
  EXPECT_EQ(Wallet::Coin(), 10);
}

TEST_F(QuestsTest, StoredRubbishIsSiftedOut) {
  PlayOffline();
  Launch();
  // An entry is id, state and value. The first names an unknown trophy, the second a state out of
  // range, and the third is too short. {2, 1, 6} is the first sound one for trophy 2, so it wins
  // over the {2, 3, 0} behind it.
  DataManager::Record().achievements = {{{99, 1, 1}}, {{2, 9, 0}}, {{2, 1}}, {{2, 1, 6}}, {{2, 3, 0}}};
  // No quest has the id 404, so the player starts over with the first quest at 0.
  DataManager::Record().quest = {404, 3};
  // Of these, -1 and 2 lie outside the two trophies, 0 is still locked and has nothing to show,
  // and the repeated 1 is kept once.
  Queue() = {-1, 0, 1, 1, 2};
  DataManager::Instance->Save();
  Launch();
  EXPECT_THAT((std::array{Current().questID, Current().currentValue}), ElementsAre(7, 0));
  EXPECT_EQ(Trophy(0).state, Lock);
  EXPECT_EQ(std::pair(Trophy(1).state, Trophy(1).currentValue), std::pair(Bronze, 6));
  EXPECT_THAT(Queue(), ElementsAre(1));
}

TEST_F(QuestsTest, EachQueuedTierShowsAndMultipliesItsOwnReward) {
  Launch();
  // 10 + 20 + 5 reaches the three vegan tiers in a single win, so three popups wait in the queue.
  Win(QuestType::Vegan, 35);
  Revisit();
  // Already holds the three rewards; from here on the wallet grows by what the ads add.
  const int paid = Wallet::Coin();
  EXPECT_EQ(RankAndReward(), "#3 10");

  phone.Services().SetFault(SandboxService::Ads, Fault::Fail);
  TapText("Trophy_CollectWithAd");
  phone.Advance(2);
  EXPECT_EQ(phone.Logged("Trophy => Ad Failed!"), 1);
  // A failed ad must not use the tier up: the same popup stays and can be tried again.
  EXPECT_EQ(RankAndReward(), "#3 10");
  phone.Services().SetFault(SandboxService::Ads, Fault::None);
  phone.Advance(2);

  TapText("Trophy_CollectWithAd");
  WatchAd();
  EXPECT_EQ(Wallet::Coin(), paid + 10);
  EXPECT_EQ(RankAndReward(), "#2 30");

  // This ad also earns the trophy for ads, which joins the back of the queue.
  TapText("Trophy_CollectWithAd");
  WatchAd();
  // The ad adds 30 for Silver. It is also the second one watched in full, which reaches Bronze of
  // the ads trophy and its 7 coins; the failed ad did not count.
  EXPECT_EQ(Wallet::Coin(), paid + 10 + 30 + 7);
  EXPECT_EQ(RankAndReward(), "#1 90");
  TapText("Trophy_Collect");
  EXPECT_EQ(RankAndReward(), "#3 7");
  TapText("Trophy_Collect");
  EXPECT_FALSE(IsOpen(PanelType::TrophyEarnDisplay));
  // Each tier is reported with the tier that it leaves behind.
  EXPECT_THAT(
      Reported(AnalyticsService::Event),
      testing::IsSupersetOf(
          {"trophy_completion progress_value=vegan step=Lock", "trophy_completion progress_value=vegan step=Bronze",
           "trophy_completion progress_value=vegan step=Silver", "trophy_completion progress_value=ads step=Lock"}));
  // The last two tiers were collected without an ad and so added nothing.
  EXPECT_EQ(Wallet::Coin(), paid + 10 + 30 + 7);

  const auto& rows = Scenes::Find<TrophyDisplayManager>()->trophyDisplayList;
  // After Gold there is no tier left to show, while the ads trophy now counts towards the 50 for
  // Silver.
  EXPECT_FALSE(rows[0]->nextTier->IsActive());
  EXPECT_EQ(rows[1]->progressText->Text(), "0 / 50");
}

TEST_F(QuestsTest, TheBarSlidesByTheLastWinAndChangesOverToTheNextQuest) {
  Launch();
  const auto bar = [] { return QuestDisplayManager::Instance; };
  Win(FoodType::Onion, 1);
  Win(FoodType::Onion, 2);
  Revisit();
  // The bar starts where it stood before the last win, 1 of 4 onions, and then slides to 3 of 4.
  // The tolerance allows for the slide having begun.
  EXPECT_NEAR(bar()->progressSlider->Value(), 0.25, 0.05);
  phone.Advance(1.1f);
  EXPECT_FLOAT_EQ(bar()->progressSlider->Value(), 0.75);
  Revisit();
  EXPECT_FLOAT_EQ(bar()->progressSlider->Value(), 0.75) << "a step is shown once";

  Win(FoodType::Onion, 1);
  Revisit();
  // The finished quest is shown full first; after that the bar changes over to the ice quest at 0
  // of 2.
  EXPECT_EQ(bar()->progressText->Text(), "4/4");
  phone.Advance(5);
  EXPECT_EQ(bar()->progressText->Text(), "0/2");
  EXPECT_EQ(bar()->progressSlider->Value(), 0);
  EXPECT_EQ(ShownCoins(), 1000);
}

using QuestTablesTest = MainMenuTest;

// This fixture writes no tables, so the launch loads the game's own ones.
TEST_F(QuestTablesTest, EveryQuestAndTrophyHasItsTexts) {
  Launch();
  for (const QuestData& quest : QuestManager::Instance->listQuestData) {
    EXPECT_TRUE(Localization::Has(quest.localizedString)) << quest.filterID;
  }
  for (const QuestData& trophy : QuestManager::Instance->listAchievementData) {
    EXPECT_TRUE(Localization::Has(trophy.localizedString) && Localization::Has(trophy.GoalKey())) << trophy.filterID;
  }
}

TEST_F(QuestTablesTest, AFaultyTableNamesThePlace) {
  const struct {
    // The first match of one piece of text is swapped for another, and the error has to contain
    // the message, mostly the path to the faulty entry. "needs": 2 occurs in the second quest
    // alone, hence [1]. Taking the coins out leaves a reward of power-ups only, which is refused.
    std::string from, to, message;
  } cases[] = {{"\"needs\": 2", "\"needs\": 0", "[1].tiers[0].needs"},
               {"\"id\": 8", "\"id\": 7", "taken"},
               {"\"Coin\": 2000, ", "", "[1].tiers[0].rewards"},
               {"FoodType", "Drink", "[0].counts"}};
  for (const auto& [from, to, message] : cases) {
    std::string table = kQuests;
    // Starts from a fresh copy, so each table has a single fault. If a piece is no longer found,
    // replace() throws out_of_range.
    phone.WriteContent("tables/quests.json", table.replace(table.find(from), from.size(), to));
    phone.Start();
    EXPECT_THAT([] { LoadQuestTable(QuestDataType::Quest); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
  }
}

}  // namespace
