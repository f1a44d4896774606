/*
 * Pins down how a phone's edits become a JSON text and how that text is merged into a record that
 * may have moved on. RecordChange::Between and FirstRun make the text from two records; Apply
 * merges one into a record, while ApplyOnce merges several and keeps account in AppliedChanges of
 * the ids that it has taken, so that a repeat has no effect. The tests edit copies of the record
 * from Played, turn the edits into texts with Change and send them with Sent. Sent updates the
 * shared member `applied`, so a test that plays a second course of events must set it anew.
 */
#include <functional>

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/foundation/util/MyTimer.h"
#include "game/playerdata/cloud/CloudJson.h"
#include "game/playerdata/cloud/RecordChange.h"
#include "game/playerdata/remote/RemoteValues.h"
#include "tests/support/EngineTest.h"

// The changes that phones send to the cloud, made and applied as pure functions over records. A bare run gives them
// the wall clock of the timers and the log.
namespace {

using Record = UserFirebaseDatabase;
using nlohmann::json;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using namespace std::chrono_literals;

// Differs from the 4 that the edit of every field sets, so that the version counts as changed
// there.
constexpr int kVersion = 3;

using Edit = std::function<void(Record&)>;

class RecordChangeTest : public EngineTest {
 protected:
  // The text is made from the clock's present time, and the tests compare such texts as plain
  // strings, so the expected timer has to be built in the same test as the one it is held against.
  static std::string Ending(TimeSpan in) {
    MyTimer timer;
    timer.Active(in);
    return timer.GetSaveData();
  }
  // A timer of an hour that ran out two hours ago.
  static std::string Ended() {
    MyTimer timer;
    timer.Active(Time::Now() - 3h, 1h);
    return timer.GetSaveData();
  }

  // A record played for a while, which the changes below start from.
  static Record Played() {
    // The amounts not set below stay those of a new player: three of each power-up and one of each
    // support.
    Record record = Record::Fresh(kVersion, DefaultAmounts{});
    record.coin = 100;
    record.heart = 2;
    record.ownedTipBox = {0, 1};
    record.userLevelScore = {0, 500, 200};
    record.eventScores = {{"Spring", {0, 7}}};
    // The three numbers are which trophy, the tier reached and the progress within that tier.
    record.achievements = {{{1, 0, 3}}, {{2, 1, 5}}};
    record.quest = {2, 3};
    record.freeTipBox = {{Ending(1h), 3}};
    record.nextHeartTimeInfo = Ending(20min);
    record.deliveredPurchases = {"sale-1"};
    return record;
  }

  // The cloud's record after a transaction of these changes; `applied` holds the tablet's change 4 at first.
  Record Sent(std::optional<Record> cloud, const std::vector<std::string>& changes, const Record& whole = {}) {
    // The empty list confirms no answers, so an id held in `applied` makes way here only for a
    // higher number from the same phone. `whole` matters only when `cloud` is empty: it then
    // becomes the record.
    return RecordChange::ApplyOnce(std::move(cloud), applied, {changes, {}, kNow}, whole);
  }

  // In seconds, like AppliedChanges::kForgottenAfterSeconds. A fixed number makes the age of an
  // applied change depend on what a test passes in and not on the day it runs.
  static constexpr int64_t kNow = 1'800'000'000;
  AppliedChanges applied = Holding({"tablet:4"});

  static AppliedChanges Holding(const std::vector<std::string>& ids) {
    AppliedChanges holding;
    for (const std::string& id : ids) holding.Count(id, kNow);
    return holding;
  }

  // Works on its own copy, so the record that a test passes in can serve again as the base of
  // another change.
  static Record Edited(Record record, const Edit& edit) {
    edit(record);
    return record;
  }

  static std::string Change(const Record& before, const Edit& edit, const std::string& id) {
    // Between gives nothing for equal records, and value() then throws, so the edit has to alter
    // something.
    return RecordChange::Between(before, Edited(before, edit), id).value();
  }

  // Lists united in another order are the same lists.
  static Record Sorted(Record record) {
    std::ranges::sort(record.iap);
    std::ranges::sort(record.ownedTipBox);
    std::ranges::sort(record.deliveredPurchases);
    std::ranges::sort(record.boughtOffers);
    std::ranges::sort(record.achievements, {}, &CapsuleList<int>::data);
    std::ranges::sort(record.eventScores, {}, &EventScoreList::eventName);
    // Two boxes may be of one type, so the time decides between them; by type alone their order
    // would be left open.
    std::ranges::sort(record.freeTipBox, {}, [](const FreeTipBoxInfo& box) { return std::tie(box.type, box.time); });
    return record;
  }

  // Counts the whole log so far. Compare it with a count taken before the step in question.
  int Warnings() const { return static_cast<int>(std::ranges::count(log, Log::Level::Warning, &Log::Line::level)); }
};

TEST_F(RecordChangeTest, TheChangeBetweenTwoRecordsTurnsTheFirstIntoTheSecond) {
  // Both ends are included: marks(3, 5) gives sale-3, sale-4 and sale-5.
  const auto marks = [](int first, int last) {
    std::vector<std::string> marks;
    for (int mark = first; mark <= last; ++mark) marks.push_back("sale-" + std::to_string(mark));
    return marks;
  };
  // Spending down to nothing has to travel as a step, 100 coins to 0 being -100, and a list that
  // grows by a zero has to come out longer although no amount in it went up.
  const std::pair<const char*, Edit> kEdits[] = {
      {"every field",
       [](Record& record) {
         record.version = 4;
         record.coin = 160;
         record.levelRemoveAd = 1;
         record.heart = 4;
         record.spin = Ending(24h);
         record.fbid = "friend-7";
         record.ownedTipBox = {0, 1, 2};
         record.powerUpAmounts = {0, 7, 3, 1};
         record.supportAmounts = {1, 0};
         record.userLevelScore = {0, 500, 350, 90};
         record.eventScores = {{"Spring", {0, 9, 2}}, {"Summer", {0, 4}}};
         record.iap = {"TIP_BOX_2"};
         record.achievements = {{{1, 0, 6}}, {{2, 2, 0}}, {{5, 0, 1}}};
         record.quest = {2, 8};
         record.freeTipBox = {{Ending(1h), 3}, {Ending(2h), 3}, {Ending(3h), 1}};
         record.nextHeartTimeInfo = Ending(30min);
         record.infiniteHeartTimeInfo = Ending(1h);
         record.deliveredPurchases.push_back("sale-41");
         record.boughtOffers = {"OFFER_VALENTINE"};
       }},
      {"counts spent to nothing", [](Record& record) { record.coin = record.heart = 0; }},
      {"a list of counts only longer", [](Record& record) { record.powerUpAmounts.push_back(0); }},
      {"the newest marks, past the most kept",
       [&](Record& record) { record.deliveredPurchases = marks(3, Record::kMostDeliveredMarks + 2); }},
  };
  for (const auto& [name, edit] : kEdits) {
    SCOPED_TRACE(name);
    // Forty marks stand in place of the single one from Played. With fifty kept at most, the last
    // edit ends at sale-3 to sale-52: the change brings twelve new marks, 40 and 12 make 52, and
    // the two oldest drop out.
    const Record before = Edited(Played(), [&](Record& r) { r.deliveredPurchases = marks(1, 40); });
    const Record after = Edited(before, edit);
    const std::optional<std::string> change = RecordChange::Between(before, after, "phone:1");
    ASSERT_TRUE(change);
    EXPECT_EQ(RecordChange::Apply(before, *change), after);
  }
}

TEST_F(RecordChangeTest, AChangeCarriesOnlyTheFieldsThatDiffer) {
  const Record before = Played();
  const json change = json::parse(Change(before, [](Record& record) { record.coin += 5; }, "phone:3"));
  // The coins travel as the step from 100 to 105 and not as the new balance, which is what lets
  // changes of several phones add up.
  EXPECT_EQ(change, json({{"id", "phone:3"}, {"coin", 5}}));
  EXPECT_EQ(RecordChange::IdOf(change.dump()), "phone:3");

  // Equal records make no change at all, rather than one with just an id.
  EXPECT_FALSE(RecordChange::Between(before, before, "phone:4"));
}

TEST_F(RecordChangeTest, EachStepStopsAtItsEndsAndMeetsTheRecordWhereItStands) {
  // The change is made from Played() and `played`, then applied to Played() with `onto`.
  // `expected` edits that second record, so an empty one means that the change must leave it as it
  // is.
  struct Case {
    const char* name;
    Edit played;    // what a phone did to the record that it had
    Edit onto;      // what the cloud's record became meanwhile
    Edit expected;  // what then becomes of it
  };
  // Steps are added and then held within their ends: -30 on 10 coins gives 0, and +2 on 4 hearts
  // gives the cap, not 6. A list that is too short is filled with zeros first, so +2 at the third
  // place turns {6} into {6, 0, 2}. A trophy also carries where it stood: progress in a tier
  // already passed is dropped, and a higher tier or an unknown trophy is taken over as reached.
  // Given time is added to what still runs, or starts now if that ran out. For waits and best
  // scores the larger one stands.
  const Case kCases[] = {
      {"coins spent below none", [](Record& r) { r.coin -= 30; }, [](Record& r) { r.coin = 10; },
       [](Record& r) { r.coin = 0; }},
      {"hearts up to their cap", [](Record& r) { r.heart += 2; }, [](Record& r) { r.heart = 4; },
       [](Record& r) { r.heart = Record::kMostHearts; }},
      {"a count that the record lacks", [](Record& r) { r.supportAmounts = {1, 1, 2}; },
       [](Record& r) { r.supportAmounts = {6}; }, [](Record& r) { r.supportAmounts = {6, 0, 2}; }},
      {"a trophy moved on a tier that the record has passed", [](Record& r) { r.achievements[0].data = {1, 0, 5}; },
       [](Record& r) { r.achievements[0].data = {1, 1, 0}; }, [](Record&) {}},
      {"a trophy moved to a tier beyond the record's", [](Record& r) { r.achievements[0].data = {1, 1, 1}; },
       [](Record& r) { r.achievements[0].data = {1, 0, 8}; }, [](Record& r) { r.achievements[0].data = {1, 1, 1}; }},
      {"a trophy that the record lacks", [](Record& r) { r.achievements[1].data = {2, 1, 6}; },
       [](Record& r) { r.achievements.pop_back(); }, [](Record& r) { r.achievements.push_back({{2, 1, 6}}); }},
      {"time given while the record's runs", [](Record& r) { r.infiniteHeartTimeInfo = Ending(1h); },
       [](Record& r) { r.infiniteHeartTimeInfo = Ending(3h); },
       [](Record& r) { r.infiniteHeartTimeInfo = Ending(4h); }},
      {"time given after the record's ran out", [](Record& r) { r.infiniteHeartTimeInfo = Ending(1h); },
       [](Record& r) { r.infiniteHeartTimeInfo = Ended(); }, [](Record& r) { r.infiniteHeartTimeInfo = Ending(1h); }},
      {"a free tip box of a kind that the record runs too", [](Record& r) { r.freeTipBox.push_back({Ending(2h), 3}); },
       [](Record& r) { r.freeTipBox = {{Ending(5h), 3}, {Ended(), 1}}; },
       [](Record& r) { r.freeTipBox = {{Ending(5h), 3}, {Ending(2h), 3}}; }},
      {"a wait that ends before the record's", [](Record& r) { r.spin = Ending(1h); },
       [](Record& r) { r.spin = Ending(20h); }, [](Record&) {}},
      {"a product that the record holds", [](Record& r) { r.iap = {"TIP_BOX_2"}; },
       [](Record& r) { r.iap = {"NO_ADS", "TIP_BOX_2"}; }, [](Record&) {}},
      {"a best score below the record's", [](Record& r) { r.userLevelScore[2] = 300; },
       [](Record& r) { r.userLevelScore[2] = 900; }, [](Record&) {}},
      {"a mark beyond the newest fifty", [](Record& r) { r.deliveredPurchases.push_back("sale-new"); },
       [](Record& r) { r.deliveredPurchases.resize(Record::kMostDeliveredMarks, "sale-old"); },
       [](Record& r) {
         // The list is full already, so the mark at the front, the oldest, makes room for the new
         // one at the back.
         r.deliveredPurchases.erase(r.deliveredPurchases.begin());
         r.deliveredPurchases.push_back("sale-new");
       }},
  };
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.name);
    // Built anew for each case, so no case sees the result of the one before.
    const Record onto = Edited(Played(), each.onto);
    EXPECT_EQ(RecordChange::Apply(onto, Change(Played(), each.played, "phone:1")), Edited(onto, each.expected));
  }
}

TEST_F(RecordChangeTest, TwoPhonesChangesFromOneRecordAddUpInEitherOrder) {
  // An hour already runs, so each phone's timer below counts only with what lies beyond it.
  const Record base = Edited(Played(), [](Record& r) { r.infiniteHeartTimeInfo = Ending(1h); });
  const std::string tablet = Change(
      base,
      [](Record& r) {
        r.coin += 120;
        r.powerUpAmounts[1] += 3;
        r.iap = {"TIP_BOX_2"};
        r.ownedTipBox.push_back(2);
        r.userLevelScore[2] = 800;
        r.eventScores[0].scores = {0, 9};
        r.achievements[0].data = {1, 0, 5};
        r.quest = {2, 4};
        r.infiniteHeartTimeInfo = Ending(2h);
        r.freeTipBox.push_back({Ending(2h), 3});
      },
      "tablet:5");
  const std::string phone = Change(
      base,
      [](Record& r) {
        r.coin -= 30;
        r.powerUpAmounts[1] -= 1;
        r.supportAmounts.push_back(2);
        r.iap = {"NO_ADS"};
        r.userLevelScore[2] = 650;
        r.userLevelScore.push_back(300);
        r.eventScores[0].scores = {0, 4, 6};
        r.achievements[0].data = {1, 0, 6};
        r.achievements.push_back({{7, 0, 1}});
        r.quest = {2, 10};
        r.infiniteHeartTimeInfo = Ending(4h);
        r.freeTipBox.push_back({Ending(30min), 1});
        r.boughtOffers = {"OFFER_VALENTINE"};
      },
      "phone:1");

  // Both changes were made from `base`, so whichever comes second meets a record that its phone
  // had not seen.
  const Record tabletFirst = Sent(Sent(base, {tablet}), {phone});
  // Only the highest number of each phone is kept: tablet:5 has taken the place of tablet:4.
  EXPECT_THAT(applied.Ids(), ElementsAre("tablet:5", "phone:1"));
  // Without this the ids counted in the first order would make the second order skip both changes.
  applied = Holding({"tablet:4"});
  const Record phoneFirst = Sent(Sent(base, {phone}), {tablet});
  // The order of arrival may show in how the lists are arranged, but not in what they hold.
  EXPECT_EQ(Sorted(tabletFirst), Sorted(phoneFirst));

  // 120 won on one phone less 30 spent on the other.
  EXPECT_EQ(tabletFirst.coin, base.coin + 90);
  // The middle amount is 3 + 3 - 1.
  EXPECT_THAT(tabletFirst.powerUpAmounts, ElementsAre(3, 5, 3));
  EXPECT_THAT(tabletFirst.supportAmounts, ElementsAre(1, 1, 2));
  EXPECT_THAT(tabletFirst.iap, UnorderedElementsAre("TIP_BOX_2", "NO_ADS"));
  EXPECT_THAT(tabletFirst.ownedTipBox, ElementsAre(0, 1, 2));
  // The better score of each level stands, 800 over 650, and the level that only the phone played
  // is appended.
  EXPECT_THAT(tabletFirst.userLevelScore, ElementsAre(0, 500, 800, 300));
  // The phone's 4 lies below the 7 that the record had and the 9 from the tablet, so it lowers
  // nothing; its 6 fills a place that neither had.
  EXPECT_THAT(tabletFirst.eventScores[0].scores, ElementsAre(0, 9, 6));
  // Progress made on both phones within one tier adds up: 3, then 2 and 3 more, is 8.
  EXPECT_THAT(Sorted(tabletFirst).achievements,
              ElementsAre(CapsuleList<int>{{1, 0, 8}}, CapsuleList<int>{{2, 1, 5}}, CapsuleList<int>{{7, 0, 1}}));
  // The step stays 2 while its progress gains 1 and 7 on top of 3.
  EXPECT_THAT(tabletFirst.quest, ElementsAre(2, 11));
  // Each added to the hour that the record had: one more and three more.
  EXPECT_EQ(tabletFirst.infiniteHeartTimeInfo, Ending(5h));
  EXPECT_THAT(
      Sorted(tabletFirst).freeTipBox,
      ElementsAre(FreeTipBoxInfo{Ending(30min), 1}, FreeTipBoxInfo{Ending(1h), 3}, FreeTipBoxInfo{Ending(2h), 3}));
  EXPECT_THAT(tabletFirst.boughtOffers, ElementsAre("OFFER_VALENTINE"));
}

TEST_F(RecordChangeTest, AChangeSentAgainIsAppliedOnceAndALaterOneOnTopOfIt) {
  Record cloud = Played();
  const std::string first = Change(cloud, [](Record& r) { r.coin += 10; }, "phone:1");
  // Made on top of the first, as the phone's own record already holds those coins, so it carries
  // the power-ups alone.
  const std::string second =
      Change(Edited(cloud, [](Record& r) { r.coin += 10; }), [](Record& r) { r.powerUpAmounts[0] += 2; }, "phone:2");
  cloud = Sent(cloud, {first});
  // Killed before it heard that the cloud took the first, the phone sends both again.
  cloud = Sent(cloud, {first, second});
  // Both are known by now, so this must alter nothing.
  cloud = Sent(cloud, {first, second});
  EXPECT_EQ(cloud.coin, Played().coin + 10);
  EXPECT_EQ(cloud.powerUpAmounts[0], Played().powerUpAmounts[0] + 2);
  // One entry stands for both changes: phone:2 also covers each lower number of that phone.
  EXPECT_THAT(applied.Ids(), ElementsAre("tablet:4", "phone:2"));

  EXPECT_EQ(RecordChange::Id("phone", 3), "phone:3");
  // The highest number is looked for both in the changes still waiting and in the ids that the
  // cloud holds, for this phone alone; 0 means that it has none. A change numbered no higher than
  // an id already held would be skipped as a repeat.
  EXPECT_EQ(RecordChange::LatestNumber("phone", {}, {"phone:2"}), 2);
  EXPECT_EQ(RecordChange::LatestNumber("phone", {first, second}, {}), 2);
  EXPECT_EQ(RecordChange::LatestNumber("tablet", {first}, {"tablet:4"}), 4);
  EXPECT_EQ(RecordChange::LatestNumber("watch", {first, second}, {"tablet:4"}), 0);
}

TEST_F(RecordChangeTest, WhereTheCloudHoldsNoRecordThePhonesBecomesItWithItsChangesCounted) {
  const Record whole = Played();
  const Edit spend = [](Record& r) { r.coin -= 5; };
  const std::vector<std::string> changes = {Change(whole, spend, "phone:1"), "damaged", Change(whole, spend, "phone:2"),
                                            Change(whole, spend, "laptop:7")};
  // An account without a record has no applied changes either.
  applied = {};
  // The phone's record already contains what its changes did, so they are counted without being
  // applied: the coins stay at 100 instead of falling to 85.
  EXPECT_EQ(Sent(std::nullopt, changes, whole), whole);
  // The damaged text between them is passed over and does not keep the later ones from being
  // counted.
  EXPECT_THAT(applied.Ids(), ElementsAre("phone:2", "laptop:7"));
}

TEST_F(RecordChangeTest, AFirstRunJoinsTheAccountsRecordWithItsGains) {
  // The record that the run began with; only what `played` has beyond it counts as gained.
  const Record start = Record::Fresh(kVersion, DefaultAmounts{});
  Record played = start;
  played.coin += 40;
  played.powerUpAmounts[1] += 2;
  played.iap = {"TIP_BOX_2"};
  played.userLevelScore = {0, 900, 120};
  played.deliveredPurchases = {"sale-9"};
  played.boughtOffers = {"OFFER_VALENTINE"};
  played.achievements = {{{1, 0, 7}}, {{4, 0, 2}}};
  played.infiniteHeartTimeInfo = Ending(2h);
  const std::string change = RecordChange::FirstRun(played, start, {}, "phone:4");

  const Record account = Edited(Played(), [](Record& r) { r.infiniteHeartTimeInfo = Ending(1h); });
  const Record joined = Sent(account, {change});
  EXPECT_EQ(joined.coin, account.coin + 40);
  EXPECT_THAT(joined.powerUpAmounts, ElementsAre(3, 5, 3));
  // The run left its hearts as they were at the start, so the account keeps its 2 instead of
  // rising to a new player's full count.
  EXPECT_EQ(joined.heart, account.heart);
  EXPECT_THAT(joined.iap, ElementsAre("TIP_BOX_2"));
  // Level by level the better of the two: 900 from the run, 200 from the account.
  EXPECT_THAT(joined.userLevelScore, ElementsAre(0, 900, 200));
  EXPECT_THAT(joined.deliveredPurchases, ElementsAre("sale-1", "sale-9"));
  EXPECT_THAT(joined.boughtOffers, ElementsAre("OFFER_VALENTINE"));
  // For a trophy that both have, the one further on stands, 7 over 3, and the two are not added.
  EXPECT_THAT(joined.achievements,
              ElementsAre(CapsuleList<int>{{1, 0, 7}}, CapsuleList<int>{{2, 1, 5}}, CapsuleList<int>{{4, 0, 2}}));
  // The two hours of the run come on top of the hour that the account still had.
  EXPECT_EQ(joined.infiniteHeartTimeInfo, Ending(3h));
  EXPECT_THAT(applied.Ids(), ElementsAre("tablet:4", "phone:4"));

  // A run that began with more, from the remote values of its day, gains only what it has beyond that.
  const Record richer = Record::Fresh(kVersion, {.powerUpMouth = 5, .powerUpPan = 5, .powerUpMagicHat = 5});
  Record spent = richer;
  spent.powerUpAmounts = {4, 6, 5};
  // The run is one short in the first amount and one ahead in the second. The gain is added, 3 to
  // 4, but the shortfall is not taken from the account, which keeps its 3.
  EXPECT_THAT(Sent(account, {RecordChange::FirstRun(spent, richer, {}, "phone:5")}).powerUpAmounts,
              ElementsAre(3, 4, 3));

  // Where the account has no record yet, the run's own record becomes it.
  applied = {};
  EXPECT_EQ(Sent(std::nullopt, {change}, played), played);
  EXPECT_THAT(applied.Ids(), ElementsAre("phone:4"));
}

// A phone killed after the cloud took its change, before it saved the answer, sends it again at its next start,
// however many runs of other phones came between; the cloud forgets it only once that phone says it has the answer,
// and forgets a phone that never comes back after a year.
TEST_F(RecordChangeTest, AChangeStaysAppliedUntilItsPhoneHasTheAnswerHoweverManyRunsComeBetween) {
  Record cloud = Played();
  const std::string purchase = Change(cloud, [](Record& r) { r.coin += 350; }, "phone:1");
  cloud = Sent(cloud, {purchase});
  for (int run = 0; run < 250; ++run) {
    // A new phone name for each run, so no later number ever replaces an earlier entry; only the
    // confirmed answers keep the list from growing to 250.
    const std::string spent = Change(cloud, [](Record& r) { r.coin -= 1; }, fmt::format("tablet-run-{}:1", run));
    // Each run names the run before it, whose answer it holds.
    const std::vector<std::string> answered{fmt::format("tablet-run-{}:1", run - 1)};
    // The first run names one that was never held, which does no harm.
    cloud = RecordChange::ApplyOnce(cloud, applied, {{spent}, answered, kNow + run}, {});
  }
  // The last run stays because nobody has confirmed it yet, and phone:1 because its own phone has
  // been silent.
  EXPECT_THAT(applied.Ids(), ElementsAre("tablet:4", "phone:1", "tablet-run-249:1"));
  // Sent again after all those runs, the purchase must still be known as applied. The coins went
  // from 100 to 450 and down to 200, well clear of 0, where spending stops and the sum below would
  // no longer hold.
  cloud = RecordChange::ApplyOnce(cloud, applied, {{purchase}, {}, kNow + 300}, {});
  EXPECT_EQ(cloud.coin, Played().coin + 350 - 250);

  // Said up to an older change, the phone may still send this one.
  const struct {
    // Confirming a number lets go of that phone's change up to and including it: phone:7 frees
    // phone:1 too, phone:0 does not. Other phones are untouched.
    std::vector<std::string> answered;
    // The entries were last heard of at kNow. At exactly the limit they are still kept, and one
    // second later they go.
    int64_t sentAt;
    std::vector<std::string> kept;
  } kForgetting[] = {
      {{"phone:0"}, kNow, {"tablet:4", "phone:1"}},
      {{"phone:1"}, kNow, {"tablet:4"}},
      {{"phone:7", "tablet:4"}, kNow, {}},
      {{}, kNow + AppliedChanges::kForgottenAfterSeconds, {"tablet:4", "phone:1"}},
      {{}, kNow + AppliedChanges::kForgottenAfterSeconds + 1, {}},
  };
  for (const auto& [answered, sentAt, kept] : kForgetting) {
    applied = Holding({"tablet:4", "phone:1"});
    // No changes are sent along, so what happens to `applied` comes from the answers and the time
    // alone.
    RecordChange::ApplyOnce(Played(), applied, {{}, answered, sentAt}, {});
    EXPECT_EQ(applied.Ids(), kept) << fmt::format("{} at {}", answered, sentAt - kNow);
  }
}

TEST_F(RecordChangeTest, WhatTheCloudAppliedLiesBesideTheRecordWhereNoWriterOfItsValuesReachesIt) {
  // Beside puts the ids into the JSON of the record as one more child and leaves the record's
  // values as they are.
  const std::string node = Holding({"phone:3", "tablet:4"}).Beside(R"({"coin": 5})");
  EXPECT_EQ(json::parse(node)["coin"], 5);
  EXPECT_THAT(AppliedChanges::In(node).Ids(), ElementsAre("phone:3", "tablet:4"));
  // Reading the node as a record and writing it back drops the child, so a phone that writes a
  // record's values cannot put an outdated list of ids in with them.
  EXPECT_FALSE(json::parse(CloudJson::Write(CloudJson::Read<Record>(node).value())).contains("changesApplied"));
  // The database may give a list back as children named by their index; and what cannot be read holds nothing.
  const std::string children = R"({"changesApplied": {"0": {"id": "phone:3", "heard": 1}, "1": {"id": "tablet:4"}}})";
  // The second child does not say when it was heard of, so it is left out, while the good one
  // beside it is still read.
  EXPECT_THAT(AppliedChanges::In(children).Ids(), ElementsAre("phone:3"));
  EXPECT_THAT(AppliedChanges::In("not json").Ids(), ElementsAre());
}

// The store offered a purchase that one phone delivered again to another in its first run: its goods are in the
// account's record already.
TEST_F(RecordChangeTest, AFirstRunLeavesOutTheGoodsOfADeliveryThatTheAccountsRecordHolds) {
  const Record start = Record::Fresh(kVersion, DefaultAmounts{});
  // Goods and mark are set in one edit, so a change made from it carries both and the mark can
  // tell whether the goods are there already.
  const Edit deliver = [](Record& r) {
    r.coin += 350;
    r.powerUpAmounts[0] += 2;
    r.deliveredPurchases.push_back("sale-7");
  };
  Record played = Edited(start, deliver);
  played.coin += 40;  // and won some
  // The delivery is handed over as a change of its own besides being part of `played`, so its
  // goods can be told apart from the 40 coins won.
  const std::string firstRun = RecordChange::FirstRun(played, start, {Change(start, deliver, "delivery:0")}, "phone:1");
  // Either way the account must end up the same: 100 coins, 350 bought and 40 won make 490. The
  // 350 come from the tablet's change where the account holds sale-7, and from the first run where
  // it does not.
  for (const bool isHeld : {true, false}) {
    SCOPED_TRACE(isHeld);
    applied = {};
    Record account = Played();
    if (isHeld) account = Sent(account, {Change(account, deliver, "tablet:5")});
    const Record joined = Sent(account, {firstRun});
    EXPECT_EQ(joined.coin, Played().coin + 350 + 40);
    EXPECT_EQ(joined.powerUpAmounts[0], Played().powerUpAmounts[0] + 2);
    EXPECT_THAT(joined.deliveredPurchases, ElementsAre("sale-1", "sale-7"));
  }
}

TEST_F(RecordChangeTest, APurchaseDeliveredOnTwoPhonesOfTheAccountGivesItsGoodsOnce) {
  const Record base = Played();
  const Edit deliver = [](Record& r) {
    r.coin += 500;
    r.powerUpAmounts[2] += 5;
    r.deliveredPurchases.push_back("sale-7");
  };
  // Each phone delivers the same sale-7 under an id of its own, so the ids cannot show that it is
  // a repeat; the mark has to.
  const std::string onTablet = Change(base, deliver, "tablet:5");
  const std::string onPhone = Change(base, deliver, "phone:1");
  // Carries no mark, so it must go through even though it travels with a delivery that is left
  // out.
  const std::string later = Change(base, [](Record& r) { r.coin += 1; }, "phone:2");
  for (const auto& [first, second] : {std::pair(onTablet, onPhone), std::pair(onPhone, onTablet)}) {
    applied = Holding({"tablet:4"});
    const Record cloud = Sent(Sent(base, {first}), {second, later});
    // One delivery of 500 and the later 1.
    EXPECT_EQ(cloud.coin, base.coin + 501);
    EXPECT_EQ(cloud.powerUpAmounts[2], base.powerUpAmounts[2] + 5);
    EXPECT_THAT(cloud.deliveredPurchases, ElementsAre("sale-1", "sale-7"));
    // The delivery left out is counted as applied all the same: when the tablet's comes second its
    // goods are skipped, yet tablet:5 takes the place of tablet:4.
    EXPECT_THAT(applied.Ids(), UnorderedElementsAre("tablet:5", "phone:2"));
  }
}

TEST_F(RecordChangeTest, ATextThatIsNoChangeChangesNothing) {
  // The first rows are no JSON object, have no id, or have one without a phone or a number from 0
  // up. In the rest one field has the wrong shape, and that spoils the whole change: where a good
  // "coin": 5 stands beside a bad field, the coins must not arrive either.
  const char* kTexts[] = {
      "",
      "coin+5",
      R"([{"id": "phone:1"}])",
      R"({"coin": 5})",
      R"({"id": "phone", "coin": 5})",
      R"({"id": ":1", "coin": 5})",
      R"({"id": "phone:-1", "coin": 5})",
      R"({"id": "phone:1", "coin": "many"})",
      R"({"id": "phone:1", "coin": 5, "powerUpAmounts": {"pan": 1}})",
      R"({"id": "phone:1", "achievements": [{"reached": [1, 0]}]})",
      R"({"id": "phone:1", "quest": {"step": 2}})",
      R"({"id": "phone:1", "firstRun": [1, 2]})",
      R"({"id": "phone:1", "coin": 5, "deliveredPurchases": "sale-8"})",
  };
  const Record record = Played();
  for (const char* text : kTexts) {
    SCOPED_TRACE(text);
    const int warnings = Warnings();
    EXPECT_EQ(RecordChange::Apply(record, text), record);
    EXPECT_EQ(Sent(record, {text}), record);
    // One warning from Apply and one from ApplyOnce, so a change that is dropped leaves a trace in
    // the log.
    EXPECT_EQ(Warnings(), warnings + 2);
  }
  // An id that cannot be read gives an empty text instead of throwing.
  EXPECT_EQ(RecordChange::IdOf("coin+5"), "");
  EXPECT_EQ(RecordChange::IdOf(R"({"id": "phone", "coin": 5})"), "");
}

}  // namespace
