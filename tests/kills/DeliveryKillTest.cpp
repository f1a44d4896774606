// The real playtest program on real files, killed just before each step by which a start changes a file for good, then
// started again. Right after the kill, the phone's save and the cloud record each hold a grant's goods with its mark or
// neither; after the next start, each goods line is there exactly once, on both sides.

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
        "ad level {}, marks {}, spin to hour {}, {} hearts, trophies {}",
        coins, powerUps, supports, infiniteHeartHours, freeTipBoxes, oneTimeProducts, ownedTipBoxes, adLevel, marks,
        spinHours, hearts, trophies);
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

class DeliveryKillTest : public ServicesTest, public testing::WithParamInterface<Case> {
 protected:
  DeliveryKillTest() : folder_(phone.config.dataFolder.parent_path() / "kills") { phone.Kill(); }

  // Plays the game up to the start that the test kills, on a folder of the test's own. The phone's clock stands a
  // few minutes earlier than that start's.
  void Prepare(const Case& scenario) {
    const fs::path seed = folder_ / "seed";
    phone.config.dataFolder = seed / "data";
    phone.services.servicesFolder = seed / "services";
    phone.config.startTime -= std::chrono::minutes(5);
    phone.config.syncToDisk = true;
    phone.Start();
    // The offer's own button delivers its purchase, when the offer shows at the next start.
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
  static Ending Start(const fs::path& folder, const Case& scenario, long killBefore) {
    return kills::Deliver(folder, Flags(scenario), {.killBefore = killBefore});
  }
  static Goods OnThePhone(const fs::path& folder) {
    return Goods::Of(kills::SaveOnThePhone(folder).UserFirebaseDatabase);
  }
  static Goods InTheCloud(const fs::path& folder) { return Goods::Of(kills::RecordInTheCloud(folder).value()); }

  // What went wrong in the start killed before that step and in the start after it; nothing when all went well. Right
  // after the kill, the phone and the cloud each hold the goods as they were before, or as they are after, a delivery.
  std::string KillAndStartAgain(long step, const Case& scenario, const std::vector<Goods>& whole) const {
    const fs::path folder = folder_ / fmt::format("step-{}", step);
    fs::copy(folder_ / "seed", folder, fs::copy_options::recursive);
    std::string fault;
    const auto check = [&](std::string_view when, bool isDelivered) {
      try {
        for (const auto& [where, goods] : {std::pair("phone", OnThePhone(folder)), {"cloud", InTheCloud(folder)}}) {
          const bool isWhole = isDelivered ? goods == whole.back() : std::ranges::count(whole, goods) > 0;
          if (!isWhole) fault += fmt::format("; {} the {} has {}", when, where, goods.Text());
        }
      } catch (const std::exception& error) {
        fault += fmt::format("; {} the files cannot be read: {}", when, error.what());
      }
    };
    const Ending killed = Start(folder, scenario, step);
    if (!killed.killed) fault += fmt::format("; the start ended by itself with {} before that step", killed.code);
    check("after the kill", false);
    const Ending again = Start(folder, scenario, 0);
    if (again.code != 0) fault += fmt::format("; the next start ended with {}", again.code);
    check("after the next start", true);
    if (fault.empty()) fs::remove_all(folder);
    return fault;
  }

  fs::path folder_;
};

TEST_P(DeliveryKillTest, EachGoodsLineIsThereOnceAfterAKillBeforeAnyStep) {
  const Case& scenario = GetParam();
  Prepare(scenario);
  const fs::path unharmed = folder_ / "unharmed";
  fs::copy(folder_ / "seed", unharmed, fs::copy_options::recursive);
  ASSERT_EQ(Start(unharmed, scenario, 0).code, 0) << kills::LogOf(unharmed);
  const long steps = kills::StepsTaken(unharmed);
  const Goods expected = OnThePhone(unharmed);
  ASSERT_EQ(InTheCloud(unharmed), expected) << expected.Text();
  ASSERT_NE(OnThePhone(folder_ / "seed"), expected) << "nothing was delivered";
  // Before the start, on either side; then after it.
  const std::vector whole{OnThePhone(folder_ / "seed"), InTheCloud(folder_ / "seed"), expected};

  const auto faults = kills::AtEveryStep(steps, [&](long step) { return KillAndStartAgain(step, scenario, whole); });
  std::cout << fmt::format("{}: {} steps, {} of them failed\n", scenario.name, steps, faults.size());
  for (const auto& [step, fault] : faults) ADD_FAILURE() << "killed before step " << step << fault;
  EXPECT_GT(steps, 10);
}

using Then = Case::Then;
INSTANTIATE_TEST_SUITE_P(
    Grants, DeliveryKillTest,
    testing::Values(Case{"Pack", {"PACK_DUMO"}}, Case{"PackAfterTheCloudFailed", {"PACK_DUMO"}, Then::Deliver, true},
                    Case{"OneTimeProduct", {"TIP_BOX_2"}}, Case{"LimitedTimeOffer", {"OFFER_VALENTINE"}},
                    Case{"OneTimeProductAfterTheCloudFailed", {"TIP_BOX_2"}, Then::Deliver, true},
                    Case{"Restore", {"REMOVE_ADS_ALL", "TIP_BOX_2"}, Then::Restore},
                    Case{"RestoreAfterTheCloudFailed", {"REMOVE_ADS_ALL", "TIP_BOX_2"}, Then::Restore, true},
                    Case{"WheelSpin", {}, Then::Spin}, Case{"WheelSpinAfterTheCloudFailed", {}, Then::Spin, true},
                    Case{"TrophyForHeartsBought", {}, Then::BuyHearts},
                    Case{"TrophyForHeartsBoughtAfterTheCloudFailed", {}, Then::BuyHearts, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
