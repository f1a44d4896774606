// The real playtest program on real files, killed just before each step of a start that brings a phone's record
// together with an account's in the cloud, then started again. After that, the record on the phone and in the cloud
// holds what it would after an unharmed start: an offline first run's gain once, and never another account's goods.

#include "AccountRuns.h"
#include "engine/core/EnumNames.h"
#include "game/playerdata/goods/Inventory.h"
#include "game/playerdata/goods/Wallet.h"

namespace {

namespace fs = std::filesystem;
using kills::Compare;
using kills::Holdings;
using kills::InTheCloud;
using kills::OnThePhone;

// Enough for a save, a cloud write and the preferences to fail together.
constexpr long kFailingSteps = 6;

class AccountKillTest : public kills::SeedTest {
 protected:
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

// How the player left their record on the phone before another account signs in there.
enum class Left { Unsent, PlayedOffline, OnThePhoneAlone, Sent };
void PrintTo(Left how, std::ostream* out) { *out << EnumName(how); }

// The player's own phone, on which another account signs in: it plays and buys into a record of its own, and the
// player, back, finds theirs with all that the cloud lacked, and sends it.
class SecondAccountTest : public kills::SeedTest {
 protected:
  // The player buys two products online, then gains 57 coins, and buys a third where the store can be reached, in the
  // way given; answers the player's record as they leave it.
  Holdings LeaveTheRecord(Left how) {
    OpenMenu();
    Buy({"TIP_BOX_2", "C_PACK_T1"});
    newPlayers_ = Holdings::Of(UserFirebaseDatabase(DataManager::Instance->Version));
    newPlayersLevels_ = UserFirebaseDatabase(DataManager::Instance->Version).userLevelScore;
    if (how == Left::Unsent) Services().SetFault(SandboxService::Database, Fault::Fail);
    if (how == Left::PlayedOffline) {
      phone.Kill();
      phone.services.offline = true;
      OpenMenu();
    }
    Wallet::AddCoin(57, ItemType::Coin);
    if (how != Left::PlayedOffline) Buy({"REMOVE_ADS_ALL"});
    if (how == Left::OnThePhoneAlone) Services().SetCloudValue("Users/" + Sandbox::CloudUserId("player"), "null");
    const Holdings players = Holdings::Of(DataManager::Record());
    phone.Kill();
    phone.services.offline = false;
    return players;
  }

  // What the other account holds: a new player's record with the coins of each pack that it bought.
  Holdings Others(const fs::path& folder) const {
    Holdings others = newPlayers_;
    others.marks = kills::Transactions(folder, "other");
    others.coins += kPackCoins * static_cast<int>(others.marks.size());
    return others;
  }

  // What is wrong once the other account has signed in on the phone, bought and left: on the phone and in the cloud it
  // has a record of its own, and the phone keeps the player's beside it while the cloud lacks some of it.
  std::string CheckTheOther(const fs::path& folder, const Holdings& players, Left how) const {
    const UserSave save = kills::SaveOnThePhone(folder);
    std::string fault = Compare("the phone, with the other,", Holdings::Of(save.UserFirebaseDatabase), Others(folder)) +
                        Compare("the other's cloud record", InTheCloud(folder, "other"), Others(folder));
    if (save.UserFirebaseDatabase.userLevelScore != newPlayersLevels_) {
      fault += fmt::format("; the other has the levels {}", save.UserFirebaseDatabase.userLevelScore);
    }
    if (how == Left::Sent) return fault;
    const auto kept = kills::AccountSaveOnThePhone(folder, "player");
    if (!kept) return fault + "; the phone does not keep the player's record";
    return fault + Compare("the player's record on the phone", Holdings::Of(kept->UserFirebaseDatabase), players);
  }

  // What is wrong once the player has signed in again: they have their record back, and both are whole in the cloud.
  std::string CheckThePlayer(const fs::path& folder, const Holdings& players) const {
    return Compare("the phone, back with the player,", OnThePhone(folder), players) +
           Compare("the player's cloud record", InTheCloud(folder, "player"), players) +
           Compare("the other's cloud record, back with the player,", InTheCloud(folder, "other"), Others(folder));
  }

  static constexpr int kPackCoins = 750;
  const std::vector<std::string> otherBuys_{"--account", "other", "--buy", "C_PACK_T2"};
  const std::vector<std::string> playerBack_{"--account", "player"};
  Holdings newPlayers_;
  std::vector<int> newPlayersLevels_;
};

class SecondAccountAfterTest : public SecondAccountTest, public testing::WithParamInterface<Left> {};

TEST_P(SecondAccountAfterTest, AnotherAccountNeverSeesARecordThatTheCloudLacksAndItsOwnerGetsItBack) {
  const Holdings players = LeaveTheRecord(GetParam());
  const fs::path folder = kills::CopyOfTheSeed(folder_, "phone");
  std::string fault = kills::EndOf("the other's start", kills::Deliver(folder, otherBuys_), folder);
  fault += CheckTheOther(folder, players, GetParam());
  fault += kills::EndOf("the player's start", kills::Deliver(folder, playerBack_), folder);
  EXPECT_EQ(fault + CheckThePlayer(folder, players), "") << "the player's: " << players.Text();
}

INSTANTIATE_TEST_SUITE_P(Left, SecondAccountAfterTest,
                         testing::Values(Left::Unsent, Left::PlayedOffline, Left::OnThePhoneAlone),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

// The other account signs in while a few of the phone's writes fail, from each step of that start in turn; it buys,
// starts again, and the player comes back.
TEST_F(SecondAccountTest, ASignInWhoseRecordCannotBeWrittenShowsNothingOfThePlayers) {
  const Holdings players = LeaveTheRecord(Left::Sent);
  const fs::path unharmed = kills::CopyOfTheSeed(folder_, "unharmed");
  kills::Deliver(unharmed, otherBuys_);
  const long steps = kills::StepsTaken(unharmed);
  const long phoneUp = kills::FirstStepOfThePhone(unharmed);
  ASSERT_GT(phoneUp, 0);
  const auto faults = kills::AtEveryStep(phoneUp, steps, [&](long step) {
    const fs::path folder = kills::CopyOfTheSeed(folder_, fmt::format("full-{}", step));
    kills::Deliver(folder, otherBuys_, {.failFrom = step, .failing = kFailingSteps});
    std::string fault = kills::EndOf("the other's next start", kills::Deliver(folder, {"--account", "other"}), folder);
    fault += CheckTheOther(folder, players, Left::Sent);
    fault += kills::EndOf("the player's start", kills::Deliver(folder, playerBack_), folder);
    fault += CheckThePlayer(folder, players);
    if (fault.empty()) fs::remove_all(folder);
    return fault;
  });
  std::cout << fmt::format("a full disk at {} steps, {} failed\n", steps - phoneUp + 1, faults.size());
  for (const auto& [step, fault] : faults) ADD_FAILURE() << "a full disk from step " << step << fault;
}

}  // namespace
