/*
 * The tests answer the permission request, move the clock and start the game again, then read the
 * phone's schedule as pairs of a key and the hours left. They also deliver pushes, good and
 * malformed, and check which rewards are kept and what is logged. Nothing is scheduled until
 * RequestResult has been given true.
 */
#include "game/services/notifications/NotificationManager.h"
#include "tests/support/ServicesTest.h"

namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::Pair;

class NotificationsTest : public ServicesTest {
 protected:
  static NotificationManager& Manager() { return *NotificationManager::Instance; }

  // Each key with the hours until it fires.
  std::vector<std::pair<std::string, int>> Schedule() {
    std::vector<std::pair<std::string, int>> schedule;
    for (const LocalNotification& each : Services().Schedule()) {
      // Rounding absorbs the seconds that pass between scheduling and reading: a reminder set for
      // 72 hours and read 6 seconds later still counts as 72, where truncating would give 71.
      schedule.emplace_back(each.intentData, round<hours>(each.fireTime - Time::Now()).count());
    }
    return schedule;
  }
  // The clock moves before the start, so the new run sees the whole pause. The 6 seconds after it
  // give the reminders time to be laid out again.
  void ComeBackAfter(TimeSpan pause) {
    Runtime::Current().JumpClock(pause);
    OpenMenu();
    phone.Advance(6);
  }
};

TEST_F(NotificationsTest, ThreeRemindersFollowTheLatestStartForAsLongAsThePlayerAgrees) {
  const auto reminders = ElementsAre(Pair("DAY_3", 72), Pair("DAY_7", 168), Pair("DAY_14", 336));
  ComeBackAfter({});
  // Asking is not enough: without an answer the schedule stays empty.
  Manager().RequestPermission();
  phone.Advance(6);
  EXPECT_TRUE(Schedule().empty());

  Manager().RequestResult(true);
  phone.Advance(6);
  EXPECT_THAT(Schedule(), reminders);
  // Reminders left from the earlier start would now show 67 hours instead of 72, so they must have
  // been replaced.
  ComeBackAfter(hours(5));
  EXPECT_THAT(Schedule(), reminders);
  // Eight days are 192 hours, past the reminders at 72 and 168 but short of 336. Only the later of
  // the two that came due is reported as clicked.
  ComeBackAfter(days(8));
  EXPECT_THAT(Schedule(), reminders);
  EXPECT_EQ(CountEvents("notification_clicked"), 1);
  EXPECT_EQ(CountEvents("notification_clicked value=DAY_7"), 1);

  Manager().RequestResult(false);
  phone.Frames();
  ComeBackAfter({});
  EXPECT_TRUE(Schedule().empty());
}

TEST_F(NotificationsTest, ATimeOfDayMeansItsNextOccurrence) {
  OpenMenu();  // at noon
  Manager().RequestResult(true);
  // From noon, 8:00 has passed and means tomorrow, 20 hours away, while 20:00 is 8 hours away. The
  // plain number 60 counts minutes, hence 1 hour for FREE_COIN_PACK; DAILY_QUEST_NEW is not
  // scheduled at all.
  Manager().RegisterANotification("MORNING", "", "", 8, 0, 0);
  Manager().RegisterANotification("EVENING", "", "", 20, 0, 0);
  Manager().RegisterANotification("DAILY_QUEST_NEW", 60);
  Manager().RegisterANotification("FREE_COIN_PACK", 60);
  EXPECT_THAT(Schedule(), ElementsAre(Pair("MORNING", 20), Pair("EVENING", 8), Pair("FREE_COIN_PACK", 1)));
  EXPECT_EQ(Services().Schedule().back().title, "Free Coins are Ready!");
}

TEST_F(NotificationsTest, APushIsReportedAndItsWellFormedItemsAreKeptButNotGranted) {
  OpenMenu();
  const int coins = Wallet::Coin();
  for (const char* push : {R"({"additionalData": {"defaultAction": "coin_100, heart_2,tipbox_30_large,hat_1"}})",
                           R"({"actionId": "coin,coin_x,coin_1.5,coin_-1,coin_99999999999,passive_5,,_,powerup_1"})",
                           "{}", R"({"additionalData": 7})", "not a push"}) {
    Services().Deliver(push);
  }
  phone.Advance(1.1f);

  using enum RewardType;
  // The list grows over all the pushes. A space before an item and a third part such as "_large"
  // do no harm, but a missing, fractional, negative or too large amount costs the item, and so
  // does an unknown name.
  EXPECT_EQ(Manager().NotificationRewards,
            (std::vector<RewardData>{{Coin, 100}, {Heart, 2}, {TipBox, 30}, {PowerUp, 1}}));
  // Of thirteen items four are kept and nine dropped, with only six warnings, so some are dropped
  // without one.
  EXPECT_EQ(phone.Logged("Malformed promotion item"), 6);
  EXPECT_EQ(phone.Logged("holds no JSON object"), 1);
  EXPECT_EQ(CountEvents("notification_clicked actionID="), 1);
  EXPECT_EQ(CountEvents("notification_clicked promotionID=None"), 2);
  EXPECT_EQ(Wallet::Coin(), coins);
}

}  // namespace
