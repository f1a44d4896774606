// Two phones of one account, each a data folder of its own, that share the services: the real playtest program on
// each, one after the other or both at once. Whatever one phone did, the other never takes back: once both are back
// online, and the first back has started once more, both phones and the cloud hold the coins and power-ups of every
// purchase added up, the one-time products of both, and each sale's goods once, a sale that the store offers to both
// phones too.

#include "AccountRuns.h"

namespace {

namespace fs = std::filesystem;
using kills::Holdings;

using Flags = std::vector<std::string>;

struct Case {
  const char* name;
  // What each phone does first.
  Flags a, b;
  // Both at once, else A first.
  bool atOnce = false;
  // The order in which they start online once more.
  bool bBackFirst = false;
  // The store holds a purchase from before, which it offers to both phones.
  bool pendingBefore = false;

  friend void PrintTo(const Case& scenario, std::ostream* out) { *out << scenario.name; }
};

class TwoPhonesTest : public kills::SeedTest, public testing::WithParamInterface<Case> {
 protected:
  // The player has bought twice on their first phone, so the shopper's trophy is well short of its next tier whatever
  // the two phones buy. Both phones hold a copy of that record.
  TwoPhonesTest() {
    OpenMenu();
    Buy({"REMOVE_ADS_LITE", "TIP_BOX_3"});
    if (GetParam().pendingBefore) BuyLeavingItPending("PACK_DUMO");
    phone.Kill();
  }

  // What one phone of its own holds once it has made these runs one after the other on a copy of the seed.
  Holdings OnOnePhone(const std::vector<Flags>& runs) const {
    const fs::path alone = kills::CopyOfTheSeed(folder_, "alone");
    for (const Flags& flags : runs) EXPECT_EQ(kills::Deliver(alone, flags).code, 0) << kills::LogOf(alone);
    return kills::OnThePhone(alone);
  }

  // The runs' gains on both phones and in the cloud, with the marks of every purchase in the store's book; each of
  // them confirmed and reported once.
  static std::string Check(const fs::path& folder, Holdings expected) {
    expected.marks = kills::Transactions(folder / "a");
    std::ranges::sort(expected.marks);
    std::string fault = kills::Compare("phone A", kills::OnThePhone(folder / "a"), expected) +
                        kills::Compare("phone B", kills::OnThePhone(folder / "b"), expected) +
                        kills::Compare("the cloud", kills::InTheCloud(folder / "a"), expected);
    const std::map<std::string, int> sales = kills::SalesReported(folder / "a");
    for (const std::string& transaction : expected.marks) {
      const int count = sales.contains(transaction) ? sales.at(transaction) : 0;
      if (count != 1) fault += fmt::format("; {} sold {} times", transaction, count);
    }
    for (const std::string& transaction : kills::PendingTransactions(folder / "a")) {
      fault += fmt::format("; the store still offers {}", transaction);
    }
    return fault;
  }
};

TEST_P(TwoPhonesTest, WhatOnePhoneDidTheOtherNeverTakesBack) {
  const Case& scenario = GetParam();
  // The purchase from before, and each phone's purchases, though an offline phone buys none.
  std::vector<Flags> gains{{}};
  for (const Flags& flags : {scenario.a, scenario.b}) {
    Flags purchases;
    for (auto each = std::ranges::find(flags, "--buy"); each != flags.end();
         each = std::find(each + 1, flags.end(), "--buy")) {
      purchases.insert(purchases.end(), {*each, *(each + 1)});
    }
    gains.push_back(purchases);
  }
  const Holdings expected = OnOnePhone(gains);
  ASSERT_FALSE(HasFailure());

  // A first run may end before all is delivered: the store knows of the other phone's products before this phone's
  // record holds them. The starts online must not.
  const fs::path folder = TwoPhones("phones");
  if (scenario.atOnce) {
    const pid_t a = kills::StartDelivering(folder / "a", scenario.a);
    const pid_t b = kills::StartDelivering(folder / "b", scenario.b);
    kills::EndingOf(a);
    kills::EndingOf(b);
  } else {
    kills::Deliver(folder / "a", scenario.a);
    kills::Deliver(folder / "b", scenario.b);
  }
  // The phone back first cannot know yet what the other did while it could not reach the cloud, so it may end before
  // all is delivered; it learns it at its next start.
  const auto [first, second] = scenario.bBackFirst ? std::pair{"b", "a"} : std::pair{"a", "b"};
  kills::Deliver(folder / first, {});
  std::string fault;
  for (const char* phone : {second, first}) {
    fault += kills::EndOf(fmt::format("{}'s start online", phone), kills::Deliver(folder / phone, {}), folder / phone);
  }
  EXPECT_EQ(fault + Check(folder, expected), "") << "expected " << expected.Text();
}

const Flags kOffline{"--offline"};
const Flags kRefusedWhileBuying{"--cloud-refuses", "--buy", "C_PACK_T1", "--buy", "TIP_BOX_2"};
const Flags kBuying{"--buy", "PACK_DUMO", "--buy", "REMOVE_ADS_ALL"};

INSTANTIATE_TEST_SUITE_P(Phones, TwoPhonesTest,
                         testing::Values(Case{"OfflineWhileTheOtherBuysThenBackFirst", kOffline, kBuying},
                                         Case{"OfflineWhileTheOtherBuysThenBackSecond", kOffline, kBuying, false, true},
                                         Case{"RefusedWhileBothBuyThenBackFirst", kRefusedWhileBuying, kBuying},
                                         Case{"RefusedWhileBothBuyThenBackSecond", kRefusedWhileBuying, kBuying, false,
                                              true},
                                         Case{"BothBuyAtOnceAndAreOfferedAPurchaseFromBefore",
                                              {"--buy", "C_PACK_T1", "--buy", "TIP_BOX_2"},
                                              kBuying,
                                              true,
                                              false,
                                              true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
