// The real playtest program on real files, killed just before each step by which a start changes a file for good, then
// started again. Right after the kill, the phone's save and the cloud record each hold a grant's goods with its mark or
// neither; after the next start, each goods line is there exactly once, on both sides.

#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <fmt/ranges.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "backends/sandbox/core/Documents.h"
#include "backends/sandbox/core/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "game/foundation/util/MyTimer.h"
#include "game/meta/quests/QuestManager.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/playerdata/cloud/CloudJson.h"
#include "game/playerdata/goods/Wallet.h"
#include "game/playerdata/hearts/HeartManager.h"
#include "game/playerdata/save/SaveFile.h"
#include "game/services/store/VaskIAPButton.h"
#include "tests/support/ServicesTest.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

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

// Ended by itself with this code, or by a kill.
struct Ending {
  bool killed = false;
  int code = 0;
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

fs::path BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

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

  // One start of `playtest deliver` on the folder, killed before step `killBefore` if it gets that far.
  static Ending Start(const fs::path& folder, const Case& scenario, long killBefore) {
    std::vector<std::string> settings{"LD_PRELOAD=" + (BuildFolder() / "libstep-killer.so").string(),
                                      fmt::format("KILL_BEFORE_STEP={}", killBefore),
                                      "STEP_COUNT_FILE=" + (folder / "steps").string()};
    for (char** each = environ; *each; ++each) settings.emplace_back(*each);
    std::vector<std::string> arguments{(BuildFolder() / "playtest").string(), "deliver", folder.string()};
    if (scenario.then == Case::Then::Restore) arguments.emplace_back("--restore");
    if (scenario.then == Case::Then::Spin) arguments.emplace_back("--spin");
    if (scenario.then == Case::Then::BuyHearts) arguments.emplace_back("--buy-hearts");

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (folder / "log").c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    pid_t child = 0;
    const int failure = posix_spawn(&child, arguments[0].c_str(), &files, nullptr, Pointers(arguments).data(),
                                    Pointers(settings).data());
    posix_spawn_file_actions_destroy(&files);
    if (failure != 0) throw std::system_error(failure, std::generic_category(), "posix_spawn");
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
  }
  static std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
  }

  static Goods OnThePhone(const fs::path& folder) {
    std::ifstream file(folder / "data" / DataManager::Directory / DataManager::File, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    return Goods::Of(SaveFile::Read(bytes).UserFirebaseDatabase);
  }
  static Goods InTheCloud(const fs::path& folder) {
    const Documents server(folder / "services" / "servers.db", true);
    const std::string record = server.Get("cloud/Users/" + Sandbox::CloudUserId("player")).dump();
    return Goods::Of(CloudJson::Read<UserFirebaseDatabase>(record).value());
  }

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
  ASSERT_EQ(Start(unharmed, scenario, 0).code, 0) << std::ifstream(unharmed / "log").rdbuf();
  long steps = 0;
  std::ifstream(unharmed / "steps") >> steps;
  const Goods expected = OnThePhone(unharmed);
  ASSERT_EQ(InTheCloud(unharmed), expected) << expected.Text();
  ASSERT_NE(OnThePhone(folder_ / "seed"), expected) << "nothing was delivered";
  // Before the start, on either side; then after it.
  const std::vector whole{OnThePhone(folder_ / "seed"), InTheCloud(folder_ / "seed"), expected};

  std::atomic<long> next = 1;
  std::mutex guard;
  std::map<long, std::string> faults;
  std::vector<std::jthread> workers(std::max(2u, std::thread::hardware_concurrency() / 3));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (long step = next++; step <= steps; step = next++) {
        std::string fault = KillAndStartAgain(step, scenario, whole);
        const std::scoped_lock lock(guard);
        if (!fault.empty()) faults[step] = std::move(fault);
      }
    });
  }
  workers.clear();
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
