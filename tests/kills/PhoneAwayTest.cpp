// Phone A buys a coin pack, and its purchase reaches the cloud, but A is killed at some step after that, whether or not
// its save has the cloud's answer yet. Phone B of the account then makes many runs, each buying a coin pack, and then
// A is back. However many runs came between, A's purchase counts once: both phones and the cloud hold the coins of
// every purchase in the store's book once, the store is told of each, and each sale is reported once.

#include "AccountRuns.h"
#include "game/playerdata/cloud/AppliedChanges.h"

namespace {

namespace fs = std::filesystem;

constexpr char kPack[] = "C_PACK_T1";
// How many runs B makes while A is away, in rising order: a run each beyond the few hundred sources that a cloud might
// keep, and on either side of the hundred that it once kept.
constexpr std::array kRunsBetween{0, 99, 100, 250};

// The sweep is shared out among this many tests, which ctest runs side by side.
constexpr int kShards = 2;

class PhoneAwayTest : public kills::SeedTest, public testing::WithParamInterface<int> {
 protected:
  PhoneAwayTest() {
    OpenMenu();
    phone.Kill();
  }

  // B's runs, each a purchase, with one process for them all.
  static std::string RunsOfB(const fs::path& folder, int runs) {
    if (runs == 0) return "";
    const auto ending = kills::Deliver(folder / "b", {"--buy", kPack, "--runs", std::to_string(runs)});
    return kills::EndOf(fmt::format("{} runs of B", runs), ending, folder / "b");
  }

  // A back, and then B once more, so that both have heard of everything.
  static std::string BothBack(const fs::path& folder) {
    std::string fault;
    for (const char* phone : {"a", "b"}) {
      fault += kills::EndOf(fmt::format("{}'s start", phone), kills::Deliver(folder / phone, {}), folder / phone);
    }
    return fault;
  }

  // Every purchase in the store's book counts once on both phones and in the cloud, and is told and reported once.
  std::string Check(const fs::path& folder, int purchases) const {
    const std::vector<std::string> book = kills::Transactions(folder / "a");
    std::string fault;
    if (std::ssize(book) != purchases) fault += fmt::format("; the store's book holds {} purchases", book.size());
    fault += CheckRecord("phone A", kills::SaveOnThePhone(folder / "a").UserFirebaseDatabase, book) +
             CheckRecord("phone B", kills::SaveOnThePhone(folder / "b").UserFirebaseDatabase, book) +
             CheckRecord("the cloud", kills::RecordInTheCloud(folder / "a").value_or(UserFirebaseDatabase{}), book);
    const std::map<std::string, int> sales = kills::SalesReported(folder / "a");
    for (const std::string& transaction : book) {
      const int count = sales.contains(transaction) ? sales.at(transaction) : 0;
      if (count != 1) fault += fmt::format("; {} sold {} times", transaction, count);
    }
    for (const std::string& transaction : kills::PendingTransactions(folder / "a")) {
      fault += fmt::format("; the store still offers {}", transaction);
    }
    // Those of the runs whose phones have not said yet that they hold the answer: A's last two and B's last.
    const size_t sources = SourcesKept(folder / "a");
    if (sources > 3) fault += fmt::format("; the cloud keeps the changes of {} sources", sources);
    return fault;
  }

  static size_t SourcesKept(const fs::path& folder) {
    const Documents server(folder / "services" / "servers.db", true);
    return AppliedChanges::In(server.Get("cloud/Users/" + Sandbox::CloudUserId("player")).dump()).Ids().size();
  }

  // The coins of each purchase in the book once, and the marks of the newest of them, which the record keeps.
  std::string CheckRecord(std::string_view where, const UserFirebaseDatabase& record,
                          const std::vector<std::string>& book) const {
    std::string fault;
    const int coins = seedCoins_ + static_cast<int>(book.size()) * packCoins_;
    if (record.coin != coins) fault += fmt::format("; {} has {} coins for {}", where, record.coin, coins);
    const auto marks = std::min(std::ssize(book), UserFirebaseDatabase::kMostDeliveredMarks);
    const bool isOfTheBook = std::ranges::all_of(
        record.deliveredPurchases, [&](const std::string& mark) { return std::ranges::count(book, mark) == 1; });
    if (std::ssize(record.deliveredPurchases) != marks || !isOfTheBook) {
      fault += fmt::format("; {} holds {} marks, not all of the book", where, record.deliveredPurchases.size());
    }
    return fault;
  }

  // A killed before the step; then, where the cloud holds A's purchase already, each number of B's runs in turn, each
  // on a copy of the folder as the runs before left it, followed by both phones back. Empty where all went well, or
  // where the kill came before A's purchase reached the cloud.
  std::string KillAThenRunB(long step) const {
    const fs::path folder = TwoPhones(fmt::format("step-{}", step));
    const kills::Ending killed = kills::Deliver(folder / "a", {"--buy", kPack}, {.killBefore = step});
    if (!killed.killed) return fmt::format("; A's start ended by itself with {} before that step", killed.code);
    if (kills::InTheCloud(folder / "a").marks.empty()) {
      fs::remove_all(folder);
      return "";
    }
    std::string fault;
    std::vector<fs::path> made{folder};
    const auto copyOf = [&](const fs::path& from, const std::string& name) {
      made.push_back(folder.string() + name);
      fs::copy(from, made.back(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
      return made.back();
    };
    fs::path between = folder;
    for (int runsSoFar = 0; const int runs : kRunsBetween) {
      between = copyOf(between, fmt::format("-{}", runs));
      fault += RunsOfB(between, runs - std::exchange(runsSoFar, runs));
      const fs::path back = copyOf(between, fmt::format("-{}-back", runs));
      const std::string found = BothBack(back) + Check(back, runs + 1);
      if (!found.empty()) fault += fmt::format("; with {} runs of B between{}", runs, found);
    }
    if (fault.empty()) std::ranges::for_each(made, [](const fs::path& each) { fs::remove_all(each); });
    return fault;
  }

  int seedCoins_ = 0;
  int packCoins_ = 0;
};

TEST_P(PhoneAwayTest, APurchaseThatReachedTheCloudCountsOnceHoweverManyRunsOfAnotherPhoneCameBetween) {
  const fs::path unharmed = TwoPhones("unharmed");
  seedCoins_ = kills::OnThePhone(unharmed / "a").coins;
  ASSERT_EQ(kills::Deliver(unharmed / "a", {"--buy", kPack}).code, 0) << kills::LogOf(unharmed / "a");
  packCoins_ = kills::OnThePhone(unharmed / "a").coins - seedCoins_;
  ASSERT_GT(packCoins_, 0);
  const long phoneUp = kills::FirstStepOfThePhone(unharmed / "a");
  ASSERT_GT(phoneUp, 0);
  std::vector<long> share;
  for (long step = phoneUp; step <= kills::StepsTaken(unharmed / "a"); ++step) {
    if (step % kShards == GetParam()) share.push_back(step);
  }

  const auto faults = kills::InParallel(share.size(), [&](size_t each) { return KillAThenRunB(share[each]); });
  std::cout << fmt::format("{} steps, {} of them failed\n", share.size(), faults.size());
  for (const auto& [each, fault] : faults) ADD_FAILURE() << "A killed before step " << share[each] << fault;
}

INSTANTIATE_TEST_SUITE_P(Steps, PhoneAwayTest, testing::Range(0, kShards));

}  // namespace
