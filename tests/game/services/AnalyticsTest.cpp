/*
 * Each report made through AnalyticsManager is compared with the exact lines that the analytics
 * services receive. Heard notes how many lines each service has, makes the call and collects what
 * was added. The table of cases serves two tests: one expects the listed lines, the other expects
 * silence from a muted test build. The last part follows a tutorial step over several starts, to
 * show that muting does not use it up.
 */
#include "engine/core/EnumNames.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "platform/AdMediation.h"
#include "platform/Product.h"
#include "tests/support/ServicesTest.h"

namespace {

using Lines = std::vector<std::string>;

class AnalyticsTest : public ServicesTest {
 protected:
  // What the three services hear of a call, one service after the other.
  Lines Heard(const std::function<void(AnalyticsManager&)>& report) {
    // The counts taken here separate the call's own lines from those of the start and of earlier
    // cases, so nothing has to be cleared in between.
    std::map<AnalyticsService, size_t> before;
    for (const auto service : EnumValues<AnalyticsService>()) before[service] = Reported(service).size();
    report(*AnalyticsManager::Instance);
    Lines heard;
    // The map is sorted by service, which fixes the order in which expected lines must be listed.
    for (const auto& [service, count] : before) std::ranges::copy(Reported(service, count), std::back_inserter(heard));
    return heard;
  }
};

struct Case {
  std::function<void(AnalyticsManager&)> report;
  Lines heard;
};

// Values are reshaped on the way: a price of 4.99 becomes 499 cents, and the colon in "a:b"
// becomes an underscore in one form only. Of the targets Meat_0, Fire_2 and Cheese_10, the one
// with 0 left is dropped, and the others keep their places in the list as numbers 2 and 3.
const Case kCases[] = {
    {[](auto& a) { a.Event("a:b", "x"); }, {"design path=a:b:x", "a_b value=x"}},
    {[](auto& a) { a.Event("Claimed", "v"); }, {"design path=Claimed:v", "Claimed value=v", "bonus_type bouns_type=v"}},
    {[](auto& a) { a.Screen("Shop"); }, {"screen_view screen_class=Main screen_name=Shop"}},
    {[](auto& a) { a.OrderSent("perfect", 3, 1); },
     {"design path=OrderSent:3:1", "order_sent joker_count=1 type=perfect wrong_count=0"}},
    {[](auto& a) { a.SkipTutorial(2); }, {"design path=tutorial_skipped value=2.0", "tutorial_skipped value=2.0"}},
    {[](auto& a) { a.CompleteProgress(4, 900, 3, 2, 1); },
     {"progression path=4 score=900 status=Complete",
      "progress_completion correct_count=3 missed_count=1 progress_value=4 revive_count=0 score=900 wrong_count=2",
      "completed_lvl_4", "af_level_achieved af_level=4 af_score=900"}},
    {[](auto& a) { a.QuitProgress(4, 9, 3, 2, 1, {"Meat_0", "Fire_2", "Cheese_10"}); },
     {"progression path=4 status=Undefined",
      "progress_quit correct_count=3 missed_count=1 progress_value=4 revive_count=0 score=9 unreached_target_2=Fire_2 "
      "unreached_target_3=Cheese_10 wrong_count=2"}},
    {[](auto& a) { a.AddPowerup(PowerUpType::MagicHat, 2, ItemType::Wheel); },
     {"resource amount=2 currency=MagicHat flow=Source itemId=MagicHat itemType=Wheel",
      "earn_powerup source=Wheel type=MagicHat value=2"}},
    {[](auto& a) { a.AdFailed("net", AdType::Interstitial, {}, "no fill"); },
     {"ad action=FailedShow network=net placement=Interstitial type=Interstitial",
      "ad_failed ad_failed_reason=no fill ad_network=net ad_type=Interstitial"}},
    {[](auto& a) { a.IAPEvent({{"ID", "id"}, "", "USD", 4.99f, "t-1"}, "r", "s"); },
     {"business cartType=Store cents=499 currency=USD itemId=id itemType=IAP receipt=r signature=s transactionId=t-1"}},
    {[](auto& a) { a.SetUserEverPurchased(true); },
     {"design path=Property:UserPurchased:True", "join_group group_id=PurchasedUser",
      "user_property UserPurchased=True"}},
};

TEST_F(AnalyticsTest, EachReportReachesItsServicesInTheirOwnForm) {
  OpenMenu();
  for (const Case& each : kCases) EXPECT_EQ(Heard(each.report), each.heard);
}

TEST_F(AnalyticsTest, ATestBuildAtABlockedVersionReportsOnlyAdRevenue) {
  // Set before the start, so that the menu opens with the block already in force.
  Services().SetRemoteValue("maxSandboxEventBlockVersion", "50");
  OpenMenu();
  for (const Case& each : kCases) EXPECT_EQ(Heard(each.report), Lines());
  // Exactly one line may come through, so a second service hearing of the revenue would fail this
  // too.
  EXPECT_THAT(Heard([](auto& a) { a.AdRevenue({0.5}); }), testing::ElementsAre(testing::StartsWith("ad_impression")));

  const auto step = [](AnalyticsManager& a) { a.StepTutorial(3); };
  EXPECT_EQ(Heard(step), Lines());
  // The step was asked for while muted. After a start as a released build, the same call must
  // still produce its three lines, so a muted call may not mark the step as done.
  phone.services.testBuild = false;
  OpenMenu();
  EXPECT_EQ(Heard(step).size(), 3U) << "a muted step is still to be reported";
  phone.Frames();
  OpenMenu();
  // The step was reported in the run before this one, so the mark has to outlast a restart.
  EXPECT_EQ(Heard(step), Lines()) << "and only once";
}

}  // namespace
