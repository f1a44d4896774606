/*
 * Checks the Valentine's event from the menu: when its button is offered, where its end date comes
 * from, when its map opens by itself and how its final reward is paid. Most tests launch as a
 * player at level 5 and use ReturnWithWins(), which writes event scores, selects an event level
 * and reloads the menu as if that level had just been played. The end date is a field of the
 * running GameEventManager, so tests that move it do so after the launch and before the menu is
 * visited again.
 */
#include "ShopTest.h"
#include "engine/ui/Image.h"
#include "game/level/data/LevelHolder.h"
#include "game/level/data/LevelManager.h"
#include "game/meta/event/EventFinishPanel.h"
#include "game/meta/event/EventLevelController.h"
#include "game/meta/event/GameEventManager.h"
#include "game/meta/event/ValentinesDayEventButtonController.h"
#include "game/playerdata/cloud/FirebaseDatabaseManager.h"
#include "game/playerdata/remote/RemoteManager.h"

namespace {

using namespace std::chrono;

class SeasonalEventTest : public ShopTest {
 protected:
  static bool IsOffered() { return Named("Button Event")->IsActive(); }
  static bool MapIsOpen() { return IsOpen(PanelPopupType::ValentinesDayMap); }
  static std::string Countdown() { return Scenes::Find<ValentinesDayEventButtonController>()->counterText->Text(); }

  // Comes back to the menu from the event's levels, having won that many.
  void ReturnWithWins(int wins) {
    // One entry more than the wins, because index 0 belongs to no level: two wins give three
    // entries, with levels 1 and 2 filled.
    DataManager::Record().eventScores = {{kValentinesEvent, std::vector<int>(wins + 1, 100)}};
    // Saved as well, so that the wins outlast a later Launch().
    DataManager::Instance->Save();
    // The selected event level is what marks this visit as a return from the event.
    LevelHolder::Get().SelectEventLevel(kValentinesEvent, wins);
    Revisit();
  }
};

TEST_F(SeasonalEventTest, IsOfferedFromLevelFiveUntilItsEnd) {
  Launch(4);
  EXPECT_FALSE(IsOffered());

  Launch(5);
  EXPECT_TRUE(IsOffered());
  EXPECT_EQ(Countdown(), "13d left");
  EXPECT_TRUE(phone.WaitUntil(MapIsOpen, 2.1f)) << "a newcomer is shown in";

  // The half second on top absorbs the time that Revisit() takes; without it the countdown could
  // already read 02:59:59.
  GameEventManager::Instance->valentinesEventEndDate = Time::Now() + hours(3) + milliseconds(500);
  Revisit();
  EXPECT_EQ(Countdown(), "03:00:00");
  Runtime::Current().JumpClock(hours(4));
  phone.Advance(2);
  // An hour past the end the countdown rests at zero instead of going negative. The button goes at
  // the next visit to the menu.
  EXPECT_EQ(Countdown(), "00:00:00");
  Revisit();
  EXPECT_FALSE(IsOffered());
}

TEST_F(SeasonalEventTest, TakesItsEndFromRemoteConfiguration) {
  const DateTime builtIn = local_days(2022y / 2 / 21);
  // A valid date is taken as it stands. An entry for this event without a date moves the end from
  // midnight to 15:00 on the built-in day. An impossible date, 30 February, or an entry for
  // another event leaves the built-in end alone.
  const std::pair<std::string, DateTime> cases[] = {
      {R"("eventName": "ValentinesDay2022", "endDateTime": "2031/05/06 07:00:00")", local_days(2031y / 5 / 6) + 7h},
      {R"("eventName": "ValentinesDay2022")", builtIn + 15h},
      {R"("eventName": "ValentinesDay2022", "endDateTime": "2031/02/30 07:00:00")", builtIn},
      {R"("eventName": "Halloween", "endDateTime": "2031/05/06 07:00:00")", builtIn}};
  for (const auto& [entry, end] : cases) {
    phone.Start();
    phone.Services().SetRemoteValue("eventDates", "[{" + entry + "}]");
    Runtime::Current().JumpClock(1h);  // past the cache of the last fetch
    ASSERT_TRUE(phone.WaitUntil(RemoteManager::IsReady));
    // One frame more lets the event manager take over the values that have just become ready.
    phone.Frames();
    EXPECT_TRUE(GameEventManager::Instance->valentinesEventEndDate == end) << entry;
  }
}

TEST_F(SeasonalEventTest, ItsMapChoosesEventLevelsAndReopensAfterEach) {
  Launch(5);
  // Six wins unlock level 7 and leave 8 locked, so a tap on 8 must not open the level popup.
  ReturnWithWins(6);
  ASSERT_TRUE(MapIsOpen());
  EXPECT_TRUE(Sight::CanTap(Named("EventLevel 7")));
  Tap("EventLevel 8");
  EXPECT_FALSE(IsOpen(PanelPopupType::LevelSelect));
  Tap("EventLevel 7");
  EXPECT_TRUE(LevelHolder::Get().IsValentinesLevel());
  EXPECT_EQ(LevelHolder::Get().SelectedLevel, 7);
  TapClose(PanelPopupType::LevelSelect);

  TapClose(PanelPopupType::ValentinesDayMap);
  Revisit();
  EXPECT_FALSE(phone.WaitUntil(MapIsOpen, 3));
  Tap("Button Event");
  EXPECT_TRUE(MapIsOpen());
  EXPECT_THAT(Reported(AnalyticsService::Event), testing::Contains("btn_click value=valentine2022"));

  // Ends the event before the return from level 7, which would otherwise open the map again.
  GameEventManager::Instance->valentinesEventEndDate = Time::Now();
  ReturnWithWins(7);
  EXPECT_FALSE(MapIsOpen()) << "the event ended during the level";
}

TEST_F(SeasonalEventTest, AWonLevelComesBackAsStarsAndTips) {
  // A board of nothing but meat with a goal of three is won quickly. Any likely score passes the
  // thresholds 1 and 2 and stays under 90000, so the win gives exactly two stars.
  phone.WriteContent("levels/events/ValentinesDay2022/1-1.json", R"({
    "grid": ["m m m m", "m m m m", "m m m m", "m m m m"], "spawn": {"meat": 1}, "goals": {"meat": 3},
    "patience": 9, "stars": [1, 2, 90000], "orders": ["3 meat", "3 meat"]})");
  Launch(5);
  ASSERT_TRUE(phone.WaitUntil(MapIsOpen, 3));
  Tap("EventLevel 1");
  ASSERT_NO_FATAL_FAILURE(WinChosenLevel());

  ASSERT_TRUE(MapIsOpen());
  const auto& buttons = LevelManager::Instance->valentinesLevelControllerList;
  EXPECT_EQ(std::ranges::count(buttons[0]->stars, Sprite("map/star_filled"), &Image::sprite), 2);
  EXPECT_TRUE(buttons[1]->IsLevelUnlocked());
  // Event wins do not move the player along the ordinary map.
  EXPECT_EQ(DataManager::User().ReachedLevel(), 5);
  // The tips are already in the wallet, while the number in the header still climbs towards it.
  EXPECT_LT(ShownCoins(), Wallet::Coin());
  EXPECT_TRUE(phone.WaitUntil([] { return ShownCoins() == Wallet::Coin(); }, 4));
}

TEST_F(SeasonalEventTest, ALevelThatNamesNoThresholdsUsesTheDefaultOnes) {
  Launch(5);
  DropStarThresholds("levels/events/ValentinesDay2022/2-1.json");
  // The 1000 belongs to level 2, whose button has index 1 in the list below.
  DataManager::Record().eventScores = {{kValentinesEvent, {0, 100, 1000}}};
  Revisit();
  const auto& stars = LevelManager::Instance->valentinesLevelControllerList.at(1)->stars;
  EXPECT_EQ(std::ranges::count(stars, Sprite("map/star_filled"), &Image::sprite), 2)
      << "1000 lies between 800 and 1200";
}

TEST_F(SeasonalEventTest, ALinkOpensItsMapOnce) {
  Launch(5);
  // With wins on record the player is no newcomer, who would be shown the map without a link.
  ReturnWithWins(2);
  phone.services.link = "tamreldumo://open?valentine2022";
  Launch(5);
  ASSERT_TRUE(phone.WaitUntil(MapIsOpen, 2));
  // The link was used up by the first menu and must not open the map again.
  Revisit();
  EXPECT_FALSE(phone.WaitUntil(MapIsOpen, 3));
}

TEST_F(SeasonalEventTest, TheRewardWaitsUntilCollectedAndIsPaidOnce) {
  Launch(5);
  ReturnWithWins(9);
  // The tenth win completes the event: the finish panel takes the place of the map, and the button
  // goes.
  ReturnWithWins(10);
  EXPECT_TRUE(IsOpen(PanelType::EventFinish));
  EXPECT_FALSE(MapIsOpen() || IsOffered());

  Launch(5);
  TapText("Event_Collect");
  // Calls the handler directly, since the collected panel may no longer take a touch. A second
  // payment would make 500.
  Scenes::Find<EventFinishPanel>()->OnClick_Collect();
  EXPECT_EQ(Wallet::Coin(), 250);

  Launch(5);
  EXPECT_FALSE(IsOpen(PanelType::EventFinish) || IsOffered());
  EXPECT_EQ(Wallet::Coin(), 250);
}

}  // namespace
