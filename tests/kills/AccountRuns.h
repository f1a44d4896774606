#pragma once

// What the tests of accounts and phones share: what a record holds that a player gains and buys, and a game played in
// the test itself to lay the seed that the runs of `playtest deliver` start from.

#include <algorithm>

#include <fmt/ranges.h>

#include "KillRun.h"
#include "tests/support/ServicesTest.h"

namespace kills {

// What a player gains and buys, as a record holds it. The lists are sorted: what they hold counts, not its order.
struct Holdings {
  int coins = 0;
  std::vector<int> powerUps, supports;
  std::vector<std::string> oneTimeProducts;
  std::vector<int> ownedTipBoxes;
  int adLevel = 0;
  std::vector<std::string> marks;

  static Holdings Of(const UserFirebaseDatabase& record) {
    Holdings holdings{record.coin,        record.powerUpAmounts, record.supportAmounts,    record.iap,
                      record.ownedTipBox, record.levelRemoveAd,  record.deliveredPurchases};
    std::ranges::sort(holdings.oneTimeProducts);
    std::ranges::sort(holdings.ownedTipBoxes);
    std::ranges::sort(holdings.marks);
    return holdings;
  }

  bool operator==(const Holdings&) const = default;
  friend void PrintTo(const Holdings& holdings, std::ostream* out) { *out << holdings.Text(); }
  std::string Text() const {
    return fmt::format("{} coins, power-ups {}, supports {}, products {}, tip boxes {}, ad level {}, marks {}", coins,
                       powerUps, supports, oneTimeProducts, ownedTipBoxes, adLevel, marks);
  }
};

inline Holdings OnThePhone(const fs::path& folder) { return Holdings::Of(SaveOnThePhone(folder).UserFirebaseDatabase); }

// A new player's when the cloud holds no record for the account.
inline Holdings InTheCloud(const fs::path& folder, const std::string& account = "player") {
  return Holdings::Of(RecordInTheCloud(folder, account).value_or(UserFirebaseDatabase{}));
}

// Empty when they are the same.
inline std::string Compare(std::string_view where, const Holdings& found, const Holdings& expected) {
  return found == expected ? "" : fmt::format("; {} has {}", where, found.Text());
}

// What a run on the folder answers that is not a clean end, if anything, with the last line that it logged.
inline std::string EndOf(std::string_view run, const Ending& ending, const fs::path& folder) {
  if (ending.code == 0 && !ending.killed) return "";
  std::string log = LogOf(folder);
  while (log.ends_with('\n')) log.pop_back();
  const std::string last = log.substr(log.find_last_of('\n') + 1);
  return fmt::format("; {} ended with {} ({})", run, ending.killed ? "a kill" : std::to_string(ending.code), last);
}

// The game played in the test on the folder "kills/seed", which the runs start from a few minutes later.
class SeedTest : public ServicesTest {
 protected:
  SeedTest() : folder_(phone.config.dataFolder.parent_path() / "kills") {
    phone.Kill();
    phone.config.dataFolder = folder_ / "seed" / "data";
    phone.services.servicesFolder = folder_ / "seed" / "services";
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

  // Buys it on the store page while the store holds its delivery back, so that it stays pending in the store's book.
  void BuyLeavingItPending(const char* product) {
    Services().SetFault(SandboxService::Store, Fault::Stall, "deliver");
    ASSERT_TRUE(phone.Tap(Scenes::Root()->Find("Tab Shop")));
    ASSERT_TRUE(phone.Tap(Scenes::Root()->Find(fmt::format("Buy {}", product)), 30)) << product;
    ASSERT_TRUE(phone.TapText("Sheet_Buy"));
    phone.Frames(3);
  }

  fs::path Seed() const { return folder_ / "seed"; }

  // A folder with the services of the seed and the phones "a" and "b", each with the seed's data.
  fs::path TwoPhones(const std::string& name) const {
    const fs::path folder = folder_ / name;
    fs::create_directories(folder / "a");
    fs::create_directories(folder / "b");
    fs::copy(Seed() / "services", folder / "services", fs::copy_options::recursive);
    for (const char* phone : {"a", "b"}) {
      fs::copy(Seed() / "data", folder / phone / "data", fs::copy_options::recursive);
      fs::create_directory_symlink("../services", folder / phone / "services");
    }
    return folder;
  }

  fs::path folder_;
};

}  // namespace kills
