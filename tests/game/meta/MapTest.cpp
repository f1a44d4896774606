/*
 * Checks the level map against the player's record: level buttons, stars, doors, decorations,
 * travel between lands, page turns and the coin counter. Most tests change the record, the prefs
 * or the recent tips and then load the menu again, because the map takes its state from them as it
 * is built. The tests after a won level also follow the coin counter, which starts below the
 * wallet's balance and catches up as the tips arrive.
 */
#include <fmt/ranges.h>

#include "MainMenuTest.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/PagedView.h"
#include "game/level/data/LevelHolder.h"
#include "game/level/data/LevelManager.h"
#include "game/meta/event/GameEventManager.h"
#include "game/meta/map/LevelController.h"
#include "game/meta/map/MapManager.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/tipbox/TipBoxManager.h"
#include "game/playerdata/PlayerPrefKey.h"

namespace {

class MapTest : public MainMenuTest {
 protected:
  // The event stays out of the way: it would open its own map over this one.
  void Launch(int reachedLevel) {
    // The event manager exists only once the game has started, so its date is cleared after that,
    // and the menu is loaded again to build the map without the event.
    MainMenuTest::Launch(reachedLevel);
    GameEventManager::Instance->valentinesEventEndDate = {};
    Revisit();
  }

  // Asks the current map on each call, since Revisit replaces the buttons.
  static LevelController& Level(int level) { return *MapManager::Instance->ButtonOf(level); }
  static std::string FaceOf(int level) { return Level(level).buttonImage->sprite->name; }
  // The map scrolls vertically, and a button at y = 0 is in the middle of the view.
  static bool IsCentred(int level) { return std::abs(Level(level).buttonRect->Position().y) < 0.01f; }
  static bool Shows(MapDoorType door) { return MapManager::Instance->doorImages[Index(door)]->IsActive(); }
  static long StarsOf(int level) {
    // A star counts only when it is both enabled and filled, so neither hidden stars nor empty
    // ones add to the number.
    return std::ranges::count_if(Level(level).stars, [](const auto& star) {
      return star->IsEnabled() && star->sprite == Sprite("map/star_filled");
    });
  }
};

TEST_F(MapTest, ShowsProgressAndOpensOnTheLevelEnteredLast) {
  Launch(6);
  EXPECT_TRUE(IsCentred(6));

  // The score of level n is at index n, and the size of the list is the reached level. With size 6
  // the last score is that of level 5, so level 6 has no stars yet.
  std::vector<int>& scores = DataManager::Record().userLevelScore;
  // Exactly on the second threshold earns 2 stars, one point below the first earns none, and a
  // huge score stops at 3.
  scores[2] = LevelManager::GetCurrentLevelData(2, 1)->star2;
  scores[3] = LevelManager::GetCurrentLevelData(3, 1)->star1 - 1;
  scores[4] = 999999;
  Prefs::SetInt(PlayerPrefKey::LAST_ENTERED_LEVEL, 3);
  Revisit();

  EXPECT_TRUE(IsCentred(3));
  EXPECT_THAT(
      (std::array{FaceOf(2), FaceOf(3), FaceOf(6), FaceOf(7)}),
      testing::ElementsAre("map/level_unlocked", "map/level_last_entered", "map/level_current", "map/level_locked"));
  EXPECT_THAT((std::array{StarsOf(2), StarsOf(3), StarsOf(4), StarsOf(6)}), testing::ElementsAre(2, 0, 3, 0));

  // A level beyond the reached one cannot be centred, so the map falls back to level 6.
  Prefs::SetInt(PlayerPrefKey::LAST_ENTERED_LEVEL, 99);
  Revisit();
  EXPECT_TRUE(IsCentred(6));
}

TEST_F(MapTest, ALevelThatNamesNoThresholdsUsesTheDefaultOnes) {
  Launch(3);
  DropStarThresholds("levels/2-1.json");
  // Starts the game again, now that the file has changed, so the map has to do without its
  // thresholds.
  Launch(3);
  EXPECT_EQ(StarsOf(2), 2) << "1000 points lie between 800 and 1200";
}

TEST_F(MapTest, DoorsFollowTheReachedLevelAndTheFrontOneOpensOnce) {
  using enum MapDoorType;
  Launch(1);
  EXPECT_TRUE(Shows(TurkeyStartDoor));
  EXPECT_FALSE(Prefs::Has(PlayerPrefKey::TURKEY_START_DOOR_IS_OPENED));

  // 7 and 8, 19 and 20 are the two sides of the levels at which the kitchen and exit doors open.
  // The front door still shows at 2 and is gone from 7 on.
  for (const int reached : {2, 7, 8, 19, 20}) {
    SCOPED_TRACE(reached);
    // Growing the list raises the reached level without playing; the added scores are 0.
    DataManager::Record().userLevelScore.resize(reached);
    Revisit();
    EXPECT_EQ(Shows(TurkeyStartDoor), reached == 2);
    EXPECT_EQ(Shows(TurkeyKitchenDoorOpened), reached >= 8);
    EXPECT_EQ(Shows(TurkeyKitchenDoorClosed), reached < 8);
    EXPECT_EQ(Shows(TurkeyKitchenExitDoorOpened), reached >= 20);
    EXPECT_EQ(Shows(TurkeyKitchenExitDoorClosed), reached < 20);
  }
}

TEST_F(MapTest, LevelButtonsChooseTheirLevelAndThePlayButtonTheReachedOne) {
  Launch(4);
  // Level 5 is still locked: the tap lands on the button but opens nothing.
  Tap("Level 5");
  EXPECT_FALSE(IsOpen(PanelPopupType::LevelSelect));

  Tap("Level 3");
  EXPECT_EQ(LevelHolder::Get().SelectedLevel, 3);
  TapClose(PanelPopupType::LevelSelect);

  // The play button has to replace the choice of level 3 left by the tap before.
  TapText("Map_Play");
  phone.Frames(2);
  EXPECT_TRUE(IsOpen(PanelPopupType::LevelSelect));
  EXPECT_EQ(LevelHolder::Get().SelectedLevel, 4);
}

TEST_F(MapTest, TheMinimapTravelsAndTheLastLevelIsComingSoon) {
  Launch(45);
  // The pauses let the minimap open and then the map travel, so the caller can check at once which
  // level is in view.
  const auto pickLand = [&](const std::string& key) {
    Tap("Button Minimap");
    phone.Advance(0.5f);
    TapText(key);
    phone.Advance(1.5f);
    EXPECT_FALSE(IsOpen(PanelPopupType::Minimap));
  };
  Tap("Level 41");
  TapText("Map_ComingSoonButton");

  pickLand("Minimap_Home");
  EXPECT_TRUE(Sight::CanTap(Level(1).buttonRect));
  // An unknown land closes the minimap but leaves the map where it was, at level 1.
  pickLand("Minimap_Unknown");
  EXPECT_TRUE(Sight::CanTap(Level(1).buttonRect));
  pickLand("Minimap_Second");
  EXPECT_TRUE(Sight::CanTap(Level(41).buttonRect));

  // Starts from the far end of the map, so the play button first has to travel to the last level.
  // The popup must wait for that: still shut after 0.5, open by 0.8.
  pickLand("Minimap_Home");
  TapText("Map_Play");
  phone.Advance(0.5f);
  EXPECT_FALSE(IsOpen(PanelPopupType::LevelComingSoon)) << "the map is still on its way";
  phone.Advance(0.3f);
  EXPECT_TRUE(IsOpen(PanelPopupType::LevelComingSoon));
  EXPECT_FALSE(IsOpen(PanelPopupType::LevelSelect));
}

TEST_F(MapTest, DecorationsShowOnlyNearTheView) {
  Launch(2);
  const auto shown = [] {
    std::vector<bool> flags;
    // The last object of a decoration stands for the whole of it.
    for (const auto& each : MapManager::Instance->decorations) flags.push_back(each.objects.back()->IsActive());
    return flags;
  };
  EXPECT_THAT(shown(), testing::Each(false));
  Launch(37);
  EXPECT_THAT(shown(), testing::ElementsAre(false, true, false, true));
}

TEST_F(MapTest, PagesTurnByTabAndBySwipeInAWindowOfAnyWidth) {
  Launch(2);
  // Kept for its length too: only events reported after these belong to the page turns.
  const std::vector<std::string> opening = Reported(AnalyticsService::Event);
  EXPECT_EQ(opening.back(), "screen_view screen_class=Main screen_name=Map");
  const PagedView& pages = *MapManager::Instance->pages;
  // A drag to the left turns from the map, page 2, to page 3.
  phone.Drag({{450, 600}, {350, 600}, {200, 600}, {100, 600}});
  phone.Advance(1);
  EXPECT_EQ(pages.CurrentPage(), 3);

  Camera::Main().screenSize = {1600, 900};
  TapText("Menu_Map");
  phone.Advance(1);
  // In the new window, wider than it is high, the map's page has to fill the view exactly from
  // edge to edge.
  const Rect page = pages.content->Child(2)->WorldRect();
  EXPECT_NEAR(page.min.x, Camera::Main().VisibleWorld().min.x, 0.01);
  EXPECT_NEAR(page.max.x, Camera::Main().VisibleWorld().max.x, 0.01);

  std::vector<std::string> shown;
  for (const std::string& line : Reported(AnalyticsService::Event, opening.size())) {
    // Keeps what follows the last equals sign, so a line ending in screen_name=Map gives Map. One
    // name per turn is expected, and none for the change of window.
    if (line.starts_with("screen_view screen_class=Main")) shown.push_back(line.substr(line.rfind('=') + 1));
  }
  EXPECT_THAT(shown, testing::ElementsAre("Achievements", "Map"));
}

TEST_F(MapTest, TipsCountUpToTheBalanceAndNeverPastIt) {
  Launch(3);
  Prefs::SetInt(PlayerPrefKey::LAST_ENTERED_LEVEL, 3);
  // The counter starts at the balance less the tips but never below 0: 100 - 25 gives 75, while 7
  // - 30 gives 0.
  const struct {
    int balance, tips, start;
  } cases[] = {{100, 5, 95}, {100, 25, 75}, {2000, 1000, 1000}, {7, 30, 0}, {0, 30, 0}};
  for (const auto& [balance, tips, start] : cases) {
    SCOPED_TRACE(tips);
    Wallet::SetCoin(balance);
    TipBoxManager::Instance->gainedCoinRecent = tips;
    Revisit();
    EXPECT_EQ(ShownCoins(), start);
    // This wait is meant to run out: it watches for a counter above the balance, and gives the
    // count time to finish.
    EXPECT_FALSE(phone.WaitUntil([&] { return ShownCoins() > balance; }, 5));
    EXPECT_EQ(ShownCoins(), balance);
    EXPECT_EQ(Wallet::Coin(), balance);
  }
}

TEST_F(MapTest, AfterAWinThatEarnsATrophyTheCoinsOnlyCountUpAndTheTipsFlyOnce) {
  Launch(3);
  // Four wins are booked ahead, so that the level won here brings the trophy.
  QuestManager::CountInLevel(QuestType::Levels, 4);
  QuestManager::CommitLevelProgress();
  TapText("Map_Play");
  ASSERT_NO_FATAL_FAILURE(WinChosenLevel());
  std::vector<int> shown{ShownCoins()};
  // Notes each change of the counter, frame by frame, so even a brief step back would be seen. The
  // hook refers to a local list and has to be removed before the test ends.
  phone.afterFrame = [&] {
    if (ShownCoins() != shown.back()) shown.push_back(ShownCoins());
  };
  ASSERT_TRUE(phone.WaitUntil([] { return IsOpen(PanelType::TrophyEarnDisplay); }, 3));
  phone.Advance(2);
  TapText("Trophy_Collect");
  phone.Advance(4);
  phone.afterFrame = {};
  EXPECT_LT(shown.front(), Wallet::Coin()) << "the tips are held back";
  EXPECT_TRUE(std::ranges::is_sorted(shown)) << fmt::format("{}", fmt::join(shown, " "));
  EXPECT_EQ(shown.back(), Wallet::Coin());

  // The tips were used up by the first visit, so another one must not add them again.
  Revisit();
  phone.Advance(3);
  EXPECT_EQ(ShownCoins(), Wallet::Coin());
}

TEST_F(MapTest, AWonLevelComesBackAsStarsTipsAndQuestProgress) {
  Launch(3);
  TapText("Map_Play");
  ASSERT_NO_FATAL_FAILURE(WinChosenLevel());

  EXPECT_LT(ShownCoins(), Wallet::Coin());
  EXPECT_TRUE(IsCentred(4));
  EXPECT_GT(StarsOf(3), 0);
  EXPECT_EQ(QuestManager::Instance->CurrentAchievements.front()->currentValue, 1) << "one level won";
  phone.Advance(4);
  EXPECT_EQ(ShownCoins(), Wallet::Coin());

  // A copy, since the record itself lives on through the restart and would be compared with
  // itself.
  const UserFirebaseDatabase before = DataManager::Record();
  Launch(4);
  EXPECT_EQ(DataManager::Record().achievements, before.achievements);
  EXPECT_EQ(DataManager::Record().quest, before.quest);
  // Right after a restart no tips are held back, so the counter shows the full balance at once.
  EXPECT_EQ(ShownCoins(), before.coin);
}

}  // namespace
