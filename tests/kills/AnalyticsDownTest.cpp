// The real playtest program buying a pack while the analytics service that takes the sales can take nothing, its file
// being a folder, and then starting once more with the service back. The store hears of the purchase at once, the
// goods are there once, the purchase's group, user property and push tag go out no more often than when all is well,
// and the sale is reported exactly once when the service is back.

#include "AccountRuns.h"

namespace {

namespace fs = std::filesystem;
using kills::Holdings;
using kills::Told;

class AnalyticsDownTest : public kills::SeedTest {
 protected:
  AnalyticsDownTest() {
    OpenMenu();
    phone.Kill();
  }

  // A purchase, and a while of play after it, as long as the service is down in the test.
  const std::vector<std::string> buying_{"--buy", "PACK_DUMO", "--stay", "60", "--verbose"};
};

TEST_F(AnalyticsDownTest, TheStoreIsToldAtOnceAndTheSaleIsReportedOnceTheServiceIsBack) {
  const fs::path unharmed = kills::CopyOfTheSeed(folder_, "unharmed");
  ASSERT_EQ(kills::Deliver(unharmed, buying_).code, 0) << kills::LogOf(unharmed);
  const Holdings expected = kills::OnThePhone(unharmed);
  const Told once = Told::Of(unharmed);
  ASSERT_GT(once.groups + once.properties + once.tags, 0) << "nothing told that the player pays";

  const fs::path folder = kills::CopyOfTheSeed(folder_, "down");
  const fs::path sales = folder / "services" / "analytics" / "product.jsonl";
  fs::create_directories(sales.parent_path());
  fs::remove(sales);
  fs::create_directory(sales);
  std::string fault = kills::EndOf("the start with the service down", kills::Deliver(folder, buying_), folder);
  for (const std::string& transaction : kills::PendingTransactions(folder)) {
    fault += fmt::format("; the store was not told of {}", transaction);
  }
  fault += kills::Compare("the phone, with the service down,", kills::OnThePhone(folder), expected);
  const Told down = Told::Of(folder);
  if (down.IsAbove(once)) {
    fault += fmt::format("; with the service down it told {}, when all is well {}", down.Text(), once.Text());
  }

  fs::remove(sales);
  fault += kills::EndOf("the start with the service back", kills::Deliver(folder, {}), folder);
  const std::map<std::string, int> reported = kills::SalesReported(folder);
  for (const std::string& transaction : kills::Transactions(folder)) {
    const int count = reported.contains(transaction) ? reported.at(transaction) : 0;
    if (count != 1) fault += fmt::format("; {} was reported {} times", transaction, count);
  }
  fault += kills::Compare("the phone, with the service back,", kills::OnThePhone(folder), expected) +
           kills::Compare("the cloud", kills::InTheCloud(folder), expected);
  EXPECT_EQ(fault, "") << "expected " << expected.Text();
}

}  // namespace
