/*
 * Runs through the ways into a level as a table, each with no heart and with one, and checks where
 * the button leads. An entry has a step that goes up to the button and one that presses it.
 * Without a heart the heart popup must open on the map; with one, the level or its popup opens; at
 * the end of the map hearts make no difference. Entries run in turn with no reset between them, so
 * each has to reach its button from wherever the one before ended.
 */
#include "game/level/data/GeneralEventData.h"
#include "game/level/flow/BestScores.h"
#include "game/meta/map/LevelController.h"
#include "game/meta/map/MapManager.h"
#include "game/playerdata/hearts/HeartManager.h"
#include "tests/support/LevelTest.h"

namespace {

class HeartGateTest : public LevelTest {
 protected:
  // Fills up first and then spends, so it works from any starting count, as long as no more are
  // asked for than a full set holds.
  static void LeaveHearts(int count) {
    HeartManager& hearts = *HeartManager::Instance;
    hearts.FillAllHearts();
    while (hearts.CurrentHeart() > count) hearts.SpendHeart();
  }

  // On the map, with an event level won, so that the event's map stays closed until it is asked for.
  void OpenTheMap(int hearts, int reachedLevel = kLevel) {
    OpenMenu(reachedLevel);
    BestScores::RecordEventLevel(kValentinesEvent, 1, 500);
    // The scene is loaded again after the win is recorded, so the map is built with it in place;
    // hearts are set last, after the load.
    Scenes::Load("MainMenu");
    Shortcuts::WaitForScene(phone, "MainMenu");
    LeaveHearts(hearts);
  }

  // A level lost, or left, costs the heart that is one too many.
  void LoseALevel(int hearts) {
    Open({"2 meat @3", "2 meat @3"}, 9);
    // One heart more than asked for, as the loss takes one: for 0 the level is played with 1.
    LeaveHearts(hearts + 1);
    Serve(2);
    Serve(2);
    WaitFor(Popup::ExtraOrder);
    TapClose(Popup::ExtraOrder);
    WaitFor(Popup::LevelEndLose);
  }
  void LeaveALevel(int hearts) {
    Open({"2 meat"});
    LeaveHearts(hearts + 1);
    AskToLeave();
    TapText("Leave_Confirm");
    WaitFor(Popup::LevelLeave);
  }

  static bool IsInMenu(Popup type) { return Shortcuts::HasArrived("MainMenu") && IsOpen(type); }
  // A restart stays in the same scene, so arrival alone proves nothing; a different manager shows
  // that the level is a new one.
  static bool IsInNewLevel(const Ref<GameManager>& before) {
    return Shortcuts::HasArrived("GameScene") && GameManager::Instance && GameManager::Instance != before;
  }
};

TEST_F(HeartGateTest, EveryWayIntoALevelNeedsAHeartAndOtherwiseLeadsToTheHeartPopupOnTheMap) {
  enum class Leads { IntoTheLevel, ToItsPopup, ToComingSoon };
  struct Way {
    const char* name;
    // Up to the button, with that many hearts.
    std::function<void(int)> comeTo;
    std::function<void()> press;
    // With a heart.
    Leads leads;
  };
  const auto tapLevel = [&](int level) {
    return [&, level] { ASSERT_TRUE(phone.Tap(MapManager::Instance->ButtonOf(level)->Object(), 10)); };
  };
  const Way ways[] = {
      {"the map's Play", [&](int hearts) { OpenTheMap(hearts); }, [&] { TapText("Map_Play"); }, Leads::ToItsPopup},
      {"a level's button", [&](int hearts) { OpenTheMap(hearts); }, tapLevel(12), Leads::ToItsPopup},
      {"an event level's button",
       [&](int hearts) {
         OpenTheMap(hearts);
         ASSERT_TRUE(phone.Tap(Named("Button Event")));
       },
       [&] { ASSERT_TRUE(phone.Tap(Named("EventLevel 2"))); }, Leads::ToItsPopup},
      {"the level popup's Play",
       [&](int hearts) {
         // With no heart the level popup would not open, so it is reached with one and the hearts
         // are lowered while it is up.
         OpenTheMap(1);
         ASSERT_TRUE(phone.Tap(Named("Level 12"), 10));
         LeaveHearts(hearts);
       },
       [&] { TapText("Level_Play"); }, Leads::IntoTheLevel},
      {"Try Again after a loss", [&](int hearts) { LoseALevel(hearts); }, [&] { TapText("Level_TryAgain"); },
       Leads::IntoTheLevel},
      {"Try Again after leaving", [&](int hearts) { LeaveALevel(hearts); }, [&] { TapText("Level_TryAgain"); },
       Leads::IntoTheLevel},
      {"the developer panel's Restart",
       [&](int hearts) {
         Open({"2 meat"});
         LeaveHearts(hearts);
         ASSERT_TRUE(phone.Tap(Named("Wrench")));
       },
       [&] { ASSERT_TRUE(phone.Tap(Named("Restart level"))); }, Leads::IntoTheLevel},
      // A player who has won levels on another phone has no first play behind them on this one.
      {"the intro's first play",
       [&](int hearts) {
         OpenTheMap(hearts);
         // Progress has to have left this phone before it is swapped, or the new one could not
         // learn of the levels won.
         ASSERT_TRUE(phone.WaitUntil([] { return DataManager::Instance->IsSent(); }));
         ChangePhone();
       },
       [&] { phone.Start(); }, Leads::IntoTheLevel},
      {"the map's Play at its end", [&](int hearts) { OpenTheMap(hearts, MapManager::kLastPlayableLevel + 1); },
       [&] { TapText("Map_Play"); }, Leads::ToComingSoon},
      {"the last button of the map", [&](int hearts) { OpenTheMap(hearts, MapManager::kLastPlayableLevel + 1); },
       tapLevel(MapManager::kLastPlayableLevel + 1), Leads::ToComingSoon},
  };
  phone.config.developer = true;
  for (const Way& way : ways) {
    for (const int hearts : {0, 1}) {
      SCOPED_TRACE(fmt::format("{} with {} hearts", way.name, hearts));
      // A fatal assertion inside a lambda returns from that lambda only; this wrapper stops the
      // test as well.
      ASSERT_NO_FATAL_FAILURE(way.comeTo(hearts));
      const Ref<GameManager> before = GameManager::Instance;
      // Noted before the press: the level popup must stay if it was up and must not appear if it
      // was not. The swapped phone has not been started yet, so it is not asked about its scenes.
      const bool wasChoosing = phone.IsRunning() && Shortcuts::HasArrived("MainMenu") && IsOpen(Popup::LevelSelect);
      ASSERT_NO_FATAL_FAILURE(way.press());
      if (way.leads == Leads::ToComingSoon) {
        EXPECT_TRUE(phone.WaitUntil([] { return IsInMenu(Popup::LevelComingSoon); }, 2));
        EXPECT_FALSE(IsOpen(Popup::Heart));
      } else if (hearts == 0) {
        EXPECT_TRUE(phone.WaitUntil([] { return IsInMenu(Popup::Heart); }, 10));
        // One more second gives a popup that should not come the time to show up.
        phone.Advance(1);
        EXPECT_EQ(IsInMenu(Popup::LevelSelect), wasChoosing);
        EXPECT_EQ(Hearts(), 0);
        // Or closing the game would take a heart bought meanwhile.
        EXPECT_FALSE(IsRunningFlagSet());
      } else if (way.leads == Leads::IntoTheLevel) {
        EXPECT_TRUE(phone.WaitUntil([&] { return IsInNewLevel(before); }, 10));
      } else {
        EXPECT_TRUE(phone.WaitUntil([] { return IsInMenu(Popup::LevelSelect); }, 2));
        EXPECT_FALSE(IsOpen(Popup::Heart));
      }
    }
  }
}

}  // namespace
