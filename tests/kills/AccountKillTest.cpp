// The real playtest program on real files, killed just before each step of a start that brings a phone's record
// together with an account's in the cloud, then started again. After that, the record on the phone and in the cloud
// holds what it would after an unharmed start: an offline first run's gain once, and never another account's goods.

#include <fmt/ranges.h>

#include "KillRun.h"
#include "engine/core/EnumNames.h"
#include "game/playerdata/goods/Inventory.h"
#include "game/playerdata/goods/Wallet.h"
#include "tests/support/ServicesTest.h"

namespace {

namespace fs = std::filesystem;

// What a player gains and buys, as a record holds it.
struct Holdings {
  int coins = 0;
  std::vector<int> powerUps, supports;
  std::vector<std::string> oneTimeProducts;
  std::vector<int> ownedTipBoxes;
  int adLevel = 0;
  std::vector<std::string> marks;

  static Holdings Of(const UserFirebaseDatabase& record) {
    return {record.coin,        record.powerUpAmounts, record.supportAmounts,    record.iap,
            record.ownedTipBox, record.levelRemoveAd,  record.deliveredPurchases};
  }
  bool operator==(const Holdings&) const = default;
  friend void PrintTo(const Holdings& holdings, std::ostream* out) { *out << holdings.Text(); }
  std::string Text() const {
    return fmt::format("{} coins, power-ups {}, supports {}, products {}, tip boxes {}, ad level {}, marks {}", coins,
                       powerUps, supports, oneTimeProducts, ownedTipBoxes, adLevel, marks);
  }
};

Holdings OnThePhone(const fs::path& folder) { return Holdings::Of(kills::SaveOnThePhone(folder).UserFirebaseDatabase); }

// A new player's when the cloud holds no record for the account.
Holdings InTheCloud(const fs::path& folder, const std::string& account) {
  return Holdings::Of(kills::RecordInTheCloud(folder, account).value_or(UserFirebaseDatabase{}));
}

// Empty when they are the same.
std::string Compare(std::string_view where, const Holdings& found, const Holdings& expected) {
  return found == expected ? "" : fmt::format("; {} has {}", where, found.Text());
}

class AccountKillTest : public ServicesTest {
 protected:
  AccountKillTest() : folder_(phone.config.dataFolder.parent_path() / "kills") {
    phone.Kill();
    phone.config.dataFolder = folder_ / "seed" / "data";
    phone.services.servicesFolder = folder_ / "seed" / "services";
    // A few minutes before the starts that the test kills.
    phone.config.startTime -= std::chrono::minutes(5);
    phone.config.syncToDisk = true;
    phone.Start();
    Services().SetRemoteValue("limitedTimeIAPOffers", "[]");
  }

  // Buys them on the store page.
  void Buy(std::initializer_list<const char*> products) {
    ASSERT_TRUE(phone.Tap(Scenes::Root()->Find("Tab Shop")));
    for (const char* product : products) {
      ASSERT_TRUE(phone.Tap(Scenes::Root()->Find(fmt::format("Buy {}", product)), 30)) << product;
      ASSERT_TRUE(phone.TapText("Sheet_Buy"));
      ASSERT_TRUE(phone.TapText("Purchase_Continue", 10)) << product;
      phone.TapText("Trophy_Collect", 1);
    }
  }

  // Kills a start as the account on a copy of the seed, before each step that an unharmed start takes, and starts it
  // again; and, on another copy, makes a few steps from each one on fail as on a full disk, once the phone is up, and
  // starts it again. Then fails for each step where `check` finds something wrong in the folder.
  void KillAtEveryStep(const std::string& account, const std::function<std::string(const fs::path&)>& check) {
    const std::vector<std::string> flags{"--account", account};
    const fs::path unharmed = kills::CopyOfTheSeed(folder_, "unharmed");
    ASSERT_EQ(kills::Deliver(unharmed, flags).code, 0) << kills::LogOf(unharmed);
    const long steps = kills::StepsTaken(unharmed);
    const long phoneUp = kills::FirstStepOfThePhone(unharmed);
    ASSERT_GT(phoneUp, 0);
    const auto killed = kills::AtEveryStep(1, steps, [&](long step) {
      const fs::path folder = kills::CopyOfTheSeed(folder_, fmt::format("step-{}", step));
      const std::string fault = kills::KillAndStartAgain(folder, flags, step) + check(folder);
      if (fault.empty()) fs::remove_all(folder);
      return fault;
    });
    const auto full = kills::AtEveryStep(phoneUp, steps, [&](long step) {
      const fs::path folder = kills::CopyOfTheSeed(folder_, fmt::format("full-{}", step));
      std::string fault;
      kills::Deliver(folder, flags, {.failFrom = step, .failing = kFailingSteps});
      const kills::Ending again = kills::Deliver(folder, flags);
      if (again.code != 0) fault += fmt::format("; the start after the full disk ended with {}", again.code);
      fault += check(folder);
      if (fault.empty()) fs::remove_all(folder);
      return fault;
    });
    std::cout << fmt::format("{} steps, {} of them failed; a full disk at {} steps, {} failed\n", steps, killed.size(),
                             steps - phoneUp + 1, full.size());
    for (const auto& [step, fault] : killed) ADD_FAILURE() << "killed before step " << step << fault;
    for (const auto& [step, fault] : full) ADD_FAILURE() << "a full disk from step " << step << fault;
    EXPECT_GT(steps, 10);
  }

  // Enough for a save, a cloud write and the preferences to fail together.
  static constexpr long kFailingSteps = 6;

  fs::path folder_;
};

TEST_F(AccountKillTest, TheFirstOnlineStartAfterAnOfflineFirstRunAddsItsGainOnce) {
  // What the player's other phone left in the cloud.
  OpenMenu();
  Wallet::SetCoin(100);
  Inventory::PowerUpAmountAdd(PowerUpType::Pan, 4);
  Inventory::SupportAmountAdd(SupportType::Bomb, 2);
  Holdings expected = Holdings::Of(DataManager::Record());
  ASSERT_TRUE(phone.WaitUntil([] { return DataManager::Instance->IsSent(); }));
  phone.Kill();

  // The first run on a new phone, which never reaches the cloud, gains some of each.
  fs::remove_all(folder_ / "seed" / "data");
  phone.services.offline = true;
  OpenMenu();
  ASSERT_EQ(Wallet::Coin(), 0);
  Wallet::AddCoin(16, ItemType::Coin);
  Inventory::PowerUpAmountAdd(PowerUpType::Mouth, 1);
  Inventory::SupportAmountAdd(SupportType::Joker, 2);
  phone.Kill();
  ASSERT_EQ(InTheCloud(folder_ / "seed", "player"), expected);

  expected.coins += 16;
  expected.powerUps[Index(PowerUpType::Mouth)] += 1;
  expected.supports[Index(SupportType::Joker)] += 2;
  KillAtEveryStep("player", [&](const fs::path& folder) {
    return Compare("the phone", OnThePhone(folder), expected) +
           Compare("the cloud", InTheCloud(folder, "player"), expected);
  });
}

// Another account with no record of its own signs in on the player's phone, and then the player again.
TEST_F(AccountKillTest, ASecondAccountBeginsWithARecordOfItsOwnAndThePlayerGetsTheirsBack) {
  OpenMenu();
  Buy({"REMOVE_ADS_ALL", "TIP_BOX_3"});
  Wallet::AddCoin(250, ItemType::Coin);
  const Holdings players = Holdings::Of(DataManager::Record());
  const Holdings newPlayers = Holdings::Of(UserFirebaseDatabase(DataManager::Instance->Version));
  ASSERT_TRUE(phone.WaitUntil([] { return DataManager::Instance->IsSent(); }));
  phone.Kill();
  ASSERT_EQ(players.adLevel, 2);
  ASSERT_EQ(players.marks.size(), 2);
  ASSERT_EQ(InTheCloud(folder_ / "seed", "player"), players);

  KillAtEveryStep("other", [&](const fs::path& folder) {
    std::string fault = Compare("the phone", OnThePhone(folder), newPlayers) +
                        Compare("the other's cloud record", InTheCloud(folder, "other"), newPlayers) +
                        Compare("the player's cloud record", InTheCloud(folder, "player"), players);
    const kills::Ending back = kills::Deliver(folder, {"--account", "player"});
    if (back.code != 0) fault += fmt::format("; the player's start ended with {}", back.code);
    return fault + Compare("the phone, back with the player,", OnThePhone(folder), players);
  });
}

}  // namespace
