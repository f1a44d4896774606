// The real playtest program on real files, killed just before each step by which a start changes a file for good, then
// started again; or with some of those steps failing as on a full disk. Right after the kill, the phone's save and the
// cloud record each hold a grant's goods with its mark or neither; after the next start, or once the disk has room
// again, each goods line and the shopper's trophy count is there exactly once, on both sides, and each sale is
// reported exactly once, and so is everything else that the grant told the services.

#include <set>

#include <fmt/ranges.h>

#include "KillRun.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "game/foundation/util/MyTimer.h"
#include "game/meta/quests/QuestManager.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/playerdata/goods/Wallet.h"
#include "game/playerdata/hearts/HeartManager.h"
#include "game/services/store/VaskIAPButton.h"
#include "tests/support/ServicesTest.h"

namespace {

namespace fs = std::filesystem;
using kills::Ending;

// What a grant can change, with its mark. A timed good is told by its end, to the hour, since each start runs for its
// own while.
struct Goods {
  static constexpr int kShopper = 9;

  int coins = 0;
  std::vector<int> powerUps, supports;
  int64_t infiniteHeartHours = 0;
  std::vector<std::string> freeTipBoxes;
  std::vector<std::string> oneTimeProducts;
  std::vector<int> ownedTipBoxes;
  int adLevel = 0;
  std::vector<std::string> marks;
  int64_t spinHours = 0;
  int hearts = 0;
  std::vector<std::vector<int>> trophies;
  // The shopper's trophy whole, with its count toward the next tier, which a purchase moves.
  std::vector<int> shopper;

  // The hour at which a timer's save text ends.
  static int64_t Hours(const std::string& timer) {
    const size_t at = timer.find('@');
    if (at == std::string::npos) return 0;
    const auto start = TimeText::ParseDate(timer.substr(0, at));
    const auto length = TimeText::ParseDuration(timer.substr(at + 1));
    if (!start || !length) return 0;
    return std::chrono::round<std::chrono::hours>((*start + *length).time_since_epoch()).count();
  }
  static Goods Of(const UserFirebaseDatabase& record) {
    Goods goods{record.coin,
                record.powerUpAmounts,
                record.supportAmounts,
                Hours(record.infiniteHeartTimeInfo),
                {},
                record.iap,
                record.ownedTipBox,
                record.levelRemoveAd,
                record.deliveredPurchases,
                Hours(record.spin),
                record.heart};
    // A trophy's tiers, which pay; not the count toward the next.
    for (const auto& trophy : record.achievements) {
      goods.trophies.emplace_back(trophy.data.begin(), trophy.data.end() - 1);
      if (trophy.data.front() == kShopper) goods.shopper = trophy.data;
    }
    for (const FreeTipBoxInfo& box : record.freeTipBox) {
      goods.freeTipBoxes.push_back(fmt::format("{} {}", box.type, Hours(box.time)));
    }
    return goods;
  }
  bool operator==(const Goods&) const = default;
  friend void PrintTo(const Goods& goods, std::ostream* out) { *out << goods.Text(); }
  std::string Text() const {
    return fmt::format(
        "{} coins, power-ups {}, supports {}, hearts to hour {}, free tip boxes {}, products {}, tip boxes {}, "
        "ad level {}, marks {}, spin to hour {}, {} hearts, trophies {}, shopper {}",
        coins, powerUps, supports, infiniteHeartHours, freeTipBoxes, oneTimeProducts, ownedTipBoxes, adLevel, marks,
        spinHours, hearts, trophies, shopper);
  }
};

struct Case {
  enum class Then { Deliver, Restore, Spin, BuyHearts };

  const char* name;
  // Bought and left pending; or, for a restore, bought on the phone before.
  std::vector<std::string> products;
  // What the player does after the start.
  Then then = Then::Deliver;
  // The cloud refused the last run's writes, and is back for this start.
  bool cloudFailedBefore = false;

  friend void PrintTo(const Case& scenario, std::ostream* out) { *out << scenario.name; }
};

// Starts of `playtest deliver` on copies of a folder where the case was played up to its start.
class DeliveryRuns : public ServicesTest {
 protected:
  explicit DeliveryRuns(Case scenario)
      : scenario_(std::move(scenario)), folder_(phone.config.dataFolder.parent_path() / "kills") {
    phone.Kill();
  }

  // Plays the game up to the start that the test kills, on a folder of the test's own. The phone's clock stands a
  // few minutes earlier than that start's.
  void Prepare(const Case& scenario) {
    const fs::path seed = folder_ / "seed";
    phone.config.dataFolder = seed / "data";
    phone.services.servicesFolder = seed / "services";
    phone.config.startTime -= std::chrono::minutes(5);
    phone.config.syncToDisk = true;
    phone.Start();
    // The offer's own button, in the main menu whether the offer shows or not, delivers its purchase at the next start.
    const bool isOffer = std::ranges::count(scenario.products, "OFFER_VALENTINE") > 0;
    if (!isOffer) Services().SetRemoteValue("limitedTimeIAPOffers", "[]");
    OpenMenu();
    if (isOffer) Prefs::SetInt(PlayerPrefKey::OFFER_VALENTINE_BUY, 0);
    if (scenario.then == Case::Then::Restore) {
      for (const std::string& id : scenario.products) Buy(id);
      Services().SetCloudValue("Users/" + Sandbox::CloudUserId("player"), "null");
      phone.Kill();
      fs::remove_all(seed / "data");
      OpenMenu();
    }
    if (scenario.cloudFailedBefore) {
      Services().SetFault(SandboxService::Database, Fault::Fail);
      Buy("C_PACK_T1");
    }
    if (scenario.then == Case::Then::BuyHearts) {
      // One purchase short of the shopper's trophy, with no heart left.
      Wallet::SetCoin(1000);
      QuestManager::CountNow(QuestType::Purchase);
      while (HeartManager::Instance->CurrentHeart() > 0) HeartManager::Instance->SpendHeart();
    }
    if (scenario.then == Case::Then::Deliver) {
      Services().SetFault(SandboxService::Store, Fault::Stall, "deliver");
      for (const std::string& id : scenario.products) Buy(id);
    }
    phone.Kill();
  }

  void Buy(const std::string& id) {
    const Node node = Scenes::Spawn(Scenes::Root(), "Button " + id, [&](const Node& button) {
      button->Add<Button>();
      button->Add<VaskIAPButton>(id);
    });
    phone.Frames();
    node->Get<Button>()->onClick.Emit();
    ASSERT_TRUE(phone.TapText("Sheet_Buy"));
    phone.Frames(3);
  }

  static std::vector<std::string> Flags(const Case& scenario) {
    switch (scenario.then) {
      case Case::Then::Deliver:
        return {};
      case Case::Then::Restore:
        return {"--restore"};
      case Case::Then::Spin:
        return {"--spin"};
      case Case::Then::BuyHearts:
        return {"--buy-hearts"};
    }
    return {};
  }
  static Ending Start(const fs::path& folder, const Case& scenario, const kills::Harm& harm = {}) {
    return kills::Deliver(folder, Flags(scenario), harm);
  }
  static Goods OnThePhone(const fs::path& folder) {
    return Goods::Of(kills::SaveOnThePhone(folder).UserFirebaseDatabase);
  }
  static Goods InTheCloud(const fs::path& folder) { return Goods::Of(kills::RecordInTheCloud(folder).value()); }

  // What is wrong with the goods on either side: `isDelivered`, they must be as after the delivery, though the cloud
  // may lag where `cloudMayLag` while the phone's record is marked to be sent at the next start; else as before or
  // after it. And with the sales: each reported at most once, and every one once `isDelivered`.
  std::string Check(const fs::path& folder, std::string_view when, bool isDelivered, const std::vector<Goods>& whole,
                    bool cloudMayLag = false) const {
    std::string fault = OfferCheck(folder, when, isDelivered, whole);
    try {
      for (const auto& [where, goods] : {std::pair("phone", OnThePhone(folder)), {"cloud", InTheCloud(folder)}}) {
        const bool mayBeBehind = cloudMayLag && where == std::string_view("cloud") && kills::IsMarkedUnsent(folder);
        const bool isRight = goods == whole.back() || mayBeBehind || (!isDelivered && std::ranges::count(whole, goods));
        if (isRight) continue;
        fault += fmt::format("; {} the {} has {}", when, where, goods.Text());
      }
    } catch (const std::exception& error) {
      fault += fmt::format("; {} the files cannot be read: {}", when, error.what());
    }
    const std::map<std::string, int> sales = kills::SalesReported(folder);
    for (const std::string& transaction : kills::Transactions(folder)) {
      const int count = sales.contains(transaction) ? sales.at(transaction) : 0;
      if (count > 1 || (isDelivered && count != 1)) {
        fault += fmt::format("; {} {} sold {} times", when, transaction, count);
      }
    }
    return fault;
  }

  // What is wrong with what the runs on the folder told the services of the grant: never more than the unharmed start
  // told, and no less `isWhole`. A write into a service's file that fails loses what it told, as a real service's
  // network would.
  std::string ToldCheck(const fs::path& folder, std::string_view when, bool isWhole) const {
    const kills::Told told = kills::Told::Of(folder);
    if (told.IsAbove(told_) || (isWhole && told != told_)) {
      return fmt::format("; {} the services were told {}, unharmed {}", when, told.Text(), told_.Text());
    }
    return "";
  }

  // The limited-time offer ends with its delivery, whose save comes after the mark.
  std::string OfferCheck(const fs::path& folder, std::string_view when, bool isDelivered,
                         const std::vector<Goods>& whole) const {
    if (!IsOffer()) return "";
    constexpr char kOffer[] = "OFFER_VALENTINE";
    const bool isInTheRecord =
        std::ranges::count(kills::SaveOnThePhone(folder).UserFirebaseDatabase.boughtOffers, kOffer);
    const bool isInTheCloud = std::ranges::count(kills::RecordInTheCloud(folder).value().boughtOffers, kOffer);
    const bool isEnded = kills::Preferences(folder).value(PlayerPrefKey::OFFER_VALENTINE_BUY, 0) > 0;
    // The record holds it with the goods; the preference and the cloud follow.
    if (isDelivered && !(isInTheRecord && isInTheCloud && isEnded)) {
      return fmt::format("; {} the offer was not ended", when);
    }
    if (OnThePhone(folder) == whole.back() && !isInTheRecord) {
      return fmt::format("; {} the offer is not in the record", when);
    }
    return "";
  }

  // A player whose restore was cut off before it showed anywhere presses the button again; one that shows on either
  // side must come back by itself.
  static Case NextStart(const fs::path& folder, const Case& scenario, const Goods& restored) {
    if (scenario.then != Case::Then::Restore) return scenario;
    const bool shows = OnThePhone(folder).oneTimeProducts == restored.oneTimeProducts ||
                       InTheCloud(folder).oneTimeProducts == restored.oneTimeProducts;
    Case next = scenario;
    if (shows) next.then = Case::Then::Deliver;
    return next;
  }

  // What went wrong in the start killed before that step and in the start after it; nothing when all went well.
  std::string KillAndStartAgain(long step, const Case& scenario, const std::vector<Goods>& whole) const {
    const fs::path folder = CopyOfTheSeed(fmt::format("step-{}", step));
    std::string fault;
    const Ending killed = Start(folder, scenario, {.killBefore = step});
    if (!killed.killed) fault += fmt::format("; the start ended by itself with {} before that step", killed.code);
    fault += Check(folder, "after the kill", false, whole) + ToldCheck(folder, "after the kill", false);
    const Ending again = Start(folder, NextStart(folder, scenario, whole.back()));
    if (again.code != 0) fault += fmt::format("; the next start ended with {}", again.code);
    fault += Check(folder, "after the next start", true, whole) + ToldCheck(folder, "after the next start", true);
    if (fault.empty()) fs::remove_all(folder);
    return fault;
  }

  // What went wrong in a start where a few steps from that one on fail as on a full disk, and in the start after it.
  std::string FillTheDiskAt(long step, const Case& scenario, const std::vector<Goods>& whole) const {
    const fs::path folder = CopyOfTheSeed(fmt::format("full-{}", step));
    std::string fault;
    const Ending full = Start(folder, scenario, {.failFrom = step, .failing = kFailingSteps});
    if (full.code != 0) fault += fmt::format("; the start ended with {}", full.code);
    // The cloud's write may have been refused: the next start sends it.
    fault +=
        Check(folder, "once the disk had room", true, whole, true) + ToldCheck(folder, "once the disk had room", false);
    const Ending again = Start(folder, scenario);
    if (again.code != 0) fault += fmt::format("; the next start ended with {}", again.code);
    fault += Check(folder, "after the next start", true, whole) + ToldCheck(folder, "after the next start", false);
    if (fault.empty()) fs::remove_all(folder);
    return fault;
  }

  fs::path CopyOfTheSeed(const std::string& name) const { return kills::CopyOfTheSeed(folder_, name); }

  // Prepares the case and starts it once unharmed. Answers the steps that start took, the first of them once the phone
  // and its services were up, and the goods before it, on either side, and after it.
  std::pair<long, long> StartUnharmed(const Case& scenario, std::vector<Goods>& whole) {
    Prepare(scenario);
    // Named from the working folder, as a developer would name it on the command line.
    const fs::path unharmed = fs::relative(CopyOfTheSeed("unharmed"));
    EXPECT_EQ(Start(unharmed, scenario).code, 0) << kills::LogOf(unharmed);
    told_ = kills::Told::Of(unharmed);
    const Goods expected = OnThePhone(unharmed);
    EXPECT_EQ(InTheCloud(unharmed), expected) << expected.Text();
    EXPECT_NE(OnThePhone(folder_ / "seed"), expected) << "nothing was delivered";
    EXPECT_EQ(Check(unharmed, "unharmed", true, {expected}), "");
    whole = {OnThePhone(folder_ / "seed"), InTheCloud(folder_ / "seed"), expected};
    return {kills::FirstStepOfThePhone(unharmed), kills::StepsTaken(unharmed)};
  }

  static void Report(const Case& scenario, long steps, const std::map<long, std::string>& faults) {
    std::cout << fmt::format("{}: {} steps, {} of them failed\n", scenario.name, steps, faults.size());
    for (const auto& [step, fault] : faults) ADD_FAILURE() << "at step " << step << fault;
  }

  // Enough for a save, a cloud write and a report to fail together.
  static constexpr long kFailingSteps = 6;

  // What went wrong in a start where a few steps fail as on a full disk and a kill follows, and in the start with room
  // after it, which must leave every effect of the grant there once.
  std::string FailThenKill(const kills::Harm& harm, const Goods& delivered) const {
    const fs::path folder =
        CopyOfTheSeed(fmt::format("fail-{}x{}-kill-{}", harm.failFrom, harm.failing, harm.killBefore));
    Start(folder, scenario_, harm);
    std::string fault;
    const Ending again = Start(folder, NextStart(folder, scenario_, delivered));
    if (again.code != 0) fault += fmt::format("; the start with room ended with {}", again.code);
    fault += CheckEverything(folder, delivered);
    if (fault.empty()) fs::remove_all(folder);
    return fault;
  }

  // What is wrong once all is delivered: the goods, their marks and the trophy's count once on the phone and in the
  // cloud, each sale reported once and nothing else told twice, the store told of every one, and the offer ended on
  // both sides.
  std::string CheckEverything(const fs::path& folder, const Goods& delivered) const {
    std::string fault = Check(folder, "after the start with room", true, {delivered}) +
                        ToldCheck(folder, "after the start with room", false);
    for (const std::string& transaction : kills::PendingTransactions(folder)) {
      fault += fmt::format("; the store still offers {}", transaction);
    }
    if (!IsOffer()) return fault;
    try {
      const auto isBought = [](const UserFirebaseDatabase& record) {
        return std::ranges::count(record.boughtOffers, "OFFER_VALENTINE") > 0;
      };
      if (!isBought(kills::SaveOnThePhone(folder).UserFirebaseDatabase)) {
        fault += "; the phone's record lacks the offer";
      }
      if (!isBought(kills::RecordInTheCloud(folder).value())) fault += "; the cloud's record lacks the offer";
    } catch (const std::exception& error) {
      fault += fmt::format("; the records cannot be read: {}", error.what());
    }
    return fault;
  }

  bool IsOffer() const { return std::ranges::count(scenario_.products, "OFFER_VALENTINE") > 0; }

  const Case scenario_;
  fs::path folder_;
  // What the unharmed start told the services.
  kills::Told told_;
};

class DeliveryKillTest : public DeliveryRuns, public testing::WithParamInterface<Case> {
 protected:
  DeliveryKillTest() : DeliveryRuns(GetParam()) {}
};

TEST_P(DeliveryKillTest, EachGoodsLineIsThereOnceAfterAKillBeforeAnyStep) {
  const Case& scenario = GetParam();
  std::vector<Goods> whole;
  const auto [first, steps] = StartUnharmed(scenario, whole);
  ASSERT_FALSE(HasFailure());
  const auto faults = kills::AtEveryStep(1, steps, [&](long step) { return KillAndStartAgain(step, scenario, whole); });
  Report(scenario, steps, faults);
  EXPECT_GT(steps, 10);
}

// The game goes on, the purchase waits, and once the writes go through again everything arrives once. The disk fills
// at any step once the phone and its services are up.
TEST_P(DeliveryKillTest, EachGoodsLineIsThereOnceWhenTheDiskIsFullAtAnyStep) {
  const Case& scenario = GetParam();
  std::vector<Goods> whole;
  const auto [first, steps] = StartUnharmed(scenario, whole);
  ASSERT_FALSE(HasFailure());
  ASSERT_GT(first, 0) << "the phone never started";
  const auto faults = kills::AtEveryStep(first, steps, [&](long step) { return FillTheDiskAt(step, scenario, whole); });
  Report(scenario, steps - first + 1, faults);
}

using Then = Case::Then;
const auto kCases =
    testing::Values(Case{"Pack", {"PACK_DUMO"}}, Case{"PackAfterTheCloudFailed", {"PACK_DUMO"}, Then::Deliver, true},
                    Case{"CoinPack", {"C_PACK_T1"}}, Case{"OneTimeProduct", {"TIP_BOX_2"}},
                    Case{"LimitedTimeOffer", {"OFFER_VALENTINE"}},
                    Case{"OneTimeProductAfterTheCloudFailed", {"TIP_BOX_2"}, Then::Deliver, true},
                    Case{"Restore", {"REMOVE_ADS_ALL", "TIP_BOX_2"}, Then::Restore},
                    Case{"RestoreAfterTheCloudFailed", {"REMOVE_ADS_ALL", "TIP_BOX_2"}, Then::Restore, true},
                    Case{"WheelSpin", {}, Then::Spin}, Case{"WheelSpinAfterTheCloudFailed", {}, Then::Spin, true},
                    Case{"TrophyForHeartsBought", {}, Then::BuyHearts},
                    Case{"TrophyForHeartsBoughtAfterTheCloudFailed", {}, Then::BuyHearts, true});
INSTANTIATE_TEST_SUITE_P(Grants, DeliveryKillTest, kCases,
                         [](const auto& info) { return std::string(info.param.name); });

// The sweep of one case is shared out among this many tests, which ctest runs side by side.
constexpr int kShards = 4;
// How many steps after the failed ones the kill comes. A sweep of every offset from 1 to 14 takes too long to run each
// time; the kills 4 to 6 steps after found lost restores, and those 3 to 14 steps after an offer that sold again.
constexpr std::array kKillOffsets{1, 4, 5, 7, 14};

class FailedWritesKillTest : public DeliveryRuns, public testing::WithParamInterface<std::tuple<Case, int>> {
 protected:
  FailedWritesKillTest() : DeliveryRuns(std::get<0>(GetParam())) {}

  // One or two failed steps from each step once the phone is up, each followed by a kill a few steps later: this
  // test's share of them.
  static std::vector<kills::Harm> Sweep(long first, long last, int shard) {
    std::vector<kills::Harm> harms;
    for (long step = first; step <= last; ++step) {
      for (const long failing : {1, 2}) {
        for (const long offset : kKillOffsets) {
          harms.push_back({.killBefore = step + failing - 1 + offset, .failFrom = step, .failing = failing});
        }
      }
    }
    std::vector<kills::Harm> share;
    for (size_t each = static_cast<size_t>(shard); each < harms.size(); each += kShards) share.push_back(harms[each]);
    return share;
  }
};

// The next start, with room, delivers everything once, tells the store and reports the sale once, whatever failed and
// wherever the kill came.
TEST_P(FailedWritesKillTest, AStartWithRoomAfterFailedWritesAndAKillLeavesEveryEffectOnce) {
  std::vector<Goods> whole;
  const auto [first, steps] = StartUnharmed(scenario_, whole);
  ASSERT_FALSE(HasFailure());
  ASSERT_GT(first, 0) << "the phone never started";
  const std::vector<kills::Harm> harms = Sweep(first, steps, std::get<1>(GetParam()));
  const auto faults =
      kills::InParallel(harms.size(), [&](size_t each) { return FailThenKill(harms[each], whole.back()); });
  std::cout << fmt::format("{}: {} combinations, {} of them failed\n", scenario_.name, harms.size(), faults.size());
  for (const auto& [each, fault] : faults) {
    const kills::Harm& harm = harms[each];
    ADD_FAILURE() << fmt::format("{} failed from step {}, killed before step {}{}", harm.failing, harm.failFrom,
                                 harm.killBefore, fault);
  }
}

INSTANTIATE_TEST_SUITE_P(Grants, FailedWritesKillTest, testing::Combine(kCases, testing::Range(0, kShards)),
                         [](const auto& info) {
                           return fmt::format("{}_{}", std::get<0>(info.param).name, std::get<1>(info.param));
                         });

// A service that answers before what it answers for is on the disk could lose it to a power cut after the phone's save
// that drops the duty.
class ServicesSyncTest : public DeliveryRuns {
 protected:
  ServicesSyncTest() : DeliveryRuns({"CoinPack", {"C_PACK_T1"}}) {}
};

// The store's book and the cloud lie in databases, each of whose changes is synced before any other file is touched;
// the sale's line is synced as soon as it is written. The index beside a database is rebuilt from it, and needs none.
TEST_F(ServicesSyncTest, EachServiceSyncsWhatItAnswersForBeforeItAnswers) {
  std::vector<Goods> whole;
  StartUnharmed(scenario_, whole);
  ASSERT_FALSE(HasFailure());
  std::ifstream log(folder_ / "unharmed" / "step-log");
  std::set<std::string> unsynced;
  std::string faults, last;
  bool isSaleSynced = false;
  long step = 0;
  for (std::string kind, path; log >> step >> kind >> path; last = kind + ' ' + path) {
    if (path.ends_with("-shm")) continue;
    const bool isDatabase = path.ends_with(".db") || path.ends_with(".db-wal") || path.ends_with(".db-journal");
    if (kind == "sync") unsynced.erase(path);
    std::erase_if(unsynced, [&](const std::string& each) {
      if (each == path) return false;
      faults += fmt::format("; step {} ({} {}) came before {} was synced", step, kind, path, each);
      return true;
    });
    if (isDatabase && kind == "write") unsynced.insert(path);
    isSaleSynced |= path.ends_with("/product.jsonl") && last == "write " + path && kind == "sync";
  }
  EXPECT_GT(step, 0) << "no step was logged";
  EXPECT_EQ(faults, "");
  EXPECT_TRUE(isSaleSynced) << "the sale's line was never synced as it was written";
}

}  // namespace
