#include <fstream>

#include "CloudCalls.h"
#include "FullDisk.h"
#include "backends/sandbox/Sandbox.h"
#include "backends/sandbox/core/Documents.h"
#include "backends/sandbox/core/Json.h"
#include "platform/Awaited.h"
#include "platform/CloudAuthentication.h"
#include "platform/CloudDatabase.h"
#include "platform/EventAnalytics.h"
#include "platform/GamesPlatform.h"
#include "platform/ProductAnalytics.h"
#include "platform/RemoteConfiguration.h"
#include "platform/SocialNetwork.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Binary mode keeps the bytes as they are, for the tests compare damaged files exactly. A file
// that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

class SandboxTest : public CloudCallsTest {
 protected:
  // So each test begins signed in as "ayse", online, on the phone named "phone".
  SandboxTest() { Launch("ayse"); }

  // Each phone has a data folder of its own.
  void Launch(const std::string& account, const std::string& phone = "phone", bool offline = false) {
    config.dataFolder = folder / phone;
    Restart();
    // The old sandbox lets go of the services folder before the new one opens it. Two open at once
    // are a case of their own, in TwoOpenSandboxesShareAFolder.
    sandbox.reset();
    sandbox.emplace(*runtime, SandboxConfig{folder / "services", account, offline});
    Service<CloudDatabase>().EnablePersistence();
    Service<SocialNetwork>().Initialize({}, {});
    Service<GamesPlatform>().Activate();
    // The answer comes in a later frame, and the sign-in below needs the code that it brings.
    // Without the frames between them, ServerAuthCode would be asked too early.
    Service<GamesPlatform>().Authenticate({});
    Frames();
    Service<CloudAuthentication>().SignIn(Service<GamesPlatform>().ServerAuthCode(), {});
    Frames();
  }

  // Registers "default" for the key before it fetches and activates, so "default" as the result
  // means that neither the service nor the phone's stored values know the key.
  std::string Remote(const std::string& key) {
    auto& remote = Service<RemoteConfiguration>();
    remote.SetDefaults({{key, "default"}}, {});
    remote.Fetch({}, {});
    remote.Activate({});
    Frames();
    return remote.Value(key).value();
  }

  // Optional, so that a test can close the sandbox and damage its files before the next Launch.
  std::optional<Sandbox> sandbox;
  const std::string ayse = "Users/" + Sandbox::CloudUserId("ayse");
};

TEST_F(SandboxTest, TheCloudIsOneTreeWhoseListsAreAddressedByIndex) {
  EXPECT_EQ(Read(ayse), "nothing");
  Write(ayse, R"({"coin":1,"helpers":[3,3]})");
  // Index 1 is the second entry, so [3,3] becomes [3,4].
  Write(ayse + "/helpers/1", "4");
  // The trailing slash is ignored, and index 0 under a missing node makes a list, not an object
  // with a key "0".
  Write(ayse + "/events/0/", R"({"scores":[7]})");
  // Refused as a whole: the coin stays 1 in the record read below.
  Write(ayse + "/coin", "not json");
  EXPECT_EQ(Read(ayse), R"({"coin":1,"helpers":[3,4],"events":[{"scores":[7]}]})");
  EXPECT_EQ(Read(ayse + "/events/0/scores"), "[7]");

  Service<CloudDatabase>().Remove(ayse, {});
  EXPECT_EQ(Read(ayse), "nothing");
}

TEST_F(SandboxTest, OnlyItsOwnerOpensARecordAndWritesABoard) {
  const std::string board = "FB_Users/" + Sandbox::SocialId("ayse");
  Write(board, "[0]");
  // The read itself succeeds and finds nothing, so it was the write that was refused.
  EXPECT_EQ(Read(board), "nothing") << "written without a social login";
  Service<SocialNetwork>().LogIn({}, {});
  Frames();
  Write(board, "[1]");
  Write(ayse, "2");

  Launch("mert");
  Service<SocialNetwork>().LogIn({}, {});
  Frames();
  const std::string mert = "Users/" + Sandbox::CloudUserId("mert");
  // Another player's record, the same record reached by climbing out of one's own, the parent of
  // all records, and a path with an empty step.
  for (const std::string& path : {ayse, mert + "/../" + ayse, std::string("Users"), std::string("Users//x")}) {
    Write(path, "666");
    EXPECT_EQ(Read(path), "failed") << path;
  }
  // The account mert has a social login too, but the board belongs to ayse: it can be read and not
  // written.
  Write(board, "666");
  EXPECT_EQ(Read(board), "[1]");
  // Asked of the servers directly, because mert's own reads of this record fail.
  EXPECT_EQ(sandbox->CloudValue(ayse), "2");
}

TEST_F(SandboxTest, OfflineWritesOutliveAKillAndArriveAtTheNextConnection) {
  Read(ayse);
  Write(ayse, R"({"coin":1,"heart":5})");

  Launch("ayse", "phone", true);
  Write(ayse + "/coin", "2");
  Write(ayse + "/heart", "4");
  // Written twice while offline, 2 and then 3: the later value must win on the phone and on the
  // servers.
  Write(ayse + "/coin", "3");
  // A second start with no connection in between, so the writes can come only from the phone's
  // disk.
  Launch("ayse", "phone", true);
  // The queued writes are laid over the record as last seen: coin 1 becomes 3 and heart 5 becomes
  // 4.
  EXPECT_EQ(Read(ayse), R"({"coin":3,"heart":4})");
  EXPECT_EQ(sandbox->CloudValue(ayse + "/coin"), "1");
  EXPECT_EQ(Read("FB_Users/1"), "failed") << "a record never seen is not known to be absent";

  // The queue goes out within this call, for the next line finds it on the servers without a frame
  // run between.
  sandbox->SetOffline(false);
  EXPECT_EQ(sandbox->CloudValue(ayse), R"({"coin":3,"heart":4})");

  // The queue is empty now, so it cannot undo what another phone writes later.
  Launch("ayse", "tablet");
  Write(ayse + "/coin", "9");
  Launch("ayse");
  EXPECT_EQ(Read(ayse + "/coin"), "9");
}

TEST_F(SandboxTest, AnUpdateOfSeveralChildrenArrivesWholeOrNotAtAll) {
  const auto update = [&](std::vector<CloudChild> children) {
    return Service<CloudDatabase>().UpdateChildren(ayse, children);
  };
  Read(ayse);
  Write(ayse, R"({"coin":1,"heart":5})");
  // The list "iap" does not exist yet, so writing its index 1 fills index 0 with null.
  EXPECT_TRUE(update({{"coin", "2"}, {"iap/1", R"("X")"}}));
  EXPECT_EQ(sandbox->CloudValue(ayse), R"({"coin":2,"heart":5,"iap":[null,"X"]})");
  // A value that is not JSON, a path that climbs, and an empty update. The first two carry a valid
  // coin of 3, which must not slip through beside its refused neighbour.
  for (const std::vector<CloudChild>& refused :
       {std::vector<CloudChild>{{"coin", "3"}, {"heart", "not json"}}, {{"coin", "3"}, {"a/../b", "4"}}, {}}) {
    EXPECT_FALSE(update(refused));
  }
  EXPECT_FALSE(Service<CloudDatabase>().UpdateChildren("Users/" + Sandbox::CloudUserId("mert"), {{"coin", "3"}}));
  EXPECT_EQ(Read(ayse + "/coin"), "2");

  // Offline, it waits as one entry, and a later write of one of its nodes still comes after it.
  Launch("ayse", "phone", true);
  // True here means that the update was taken into the queue; the servers still hold heart 5
  // below.
  EXPECT_TRUE(update({{"coin", "6"}, {"heart", "4"}}));
  Write(ayse + "/coin", "7");
  Launch("ayse", "phone", true);
  // Coin went 2, 6, 7 and heart 5, 4. Were the queue replayed out of order, coin would end at 6.
  EXPECT_EQ(Read(ayse), R"({"coin":7,"heart":4,"iap":[null,"X"]})");
  EXPECT_EQ(sandbox->CloudValue(ayse + "/heart"), "5");
  sandbox->SetOffline(false);
  EXPECT_EQ(sandbox->CloudValue(ayse), R"({"coin":7,"heart":4,"iap":[null,"X"]})");
}

TEST_F(SandboxTest, AFaultMeetsTheCallsItNamesAndAStalledAnswerComesWhenItIsLifted) {
  Write(ayse, "1");
  // The last argument narrows the fault to calls that name it, so the player's own record still
  // answers.
  sandbox->SetFault(SandboxService::Database, Fault::Fail, "FB_Users");
  EXPECT_EQ(Read("FB_Users/1"), "failed");
  EXPECT_EQ(Read(ayse), "1");

  sandbox->SetFault(SandboxService::Database, Fault::Stall);
  Awaited<CloudRead> read;
  Service<CloudDatabase>().Read(ayse, read.Receiver());
  Advance(30);
  EXPECT_FALSE(read.HasArrived());
  // The read is not asked again: lifting the fault releases the answer held back, and the next
  // frames deliver it.
  sandbox->SetFault(SandboxService::Database, Fault::None);
  Frames();
  EXPECT_EQ(read.Value().json, "1");
}

// A game reports a sale again until it is sure that the service holds it, even across a restart.
TEST_F(SandboxTest, ASaleToldAgainUnderItsTransactionIsCountedOnce) {
  const auto sell = [](const std::string& transaction) {
    return Service<ProductAnalytics>().Business({.cents = 299, .transactionId = transaction});
  };
  const auto sales = [&] {
    return std::ranges::count(sandbox->Analytics(AnalyticsService::Product), "business", &AnalyticsRecord::name);
  };
  EXPECT_TRUE(sell("ayse-1"));
  // A repeat is answered with true as well, so that the game can stop reporting it, but it adds no
  // record.
  EXPECT_TRUE(sell("ayse-1"));
  EXPECT_TRUE(sell("ayse-2"));
  Launch("ayse");
  EXPECT_TRUE(sell("ayse-2"));
  // Four reports of two transactions. The one for "ayse-2" after the restart shows that the known
  // transactions are not kept in memory alone.
  EXPECT_EQ(sales(), 2);
}

// A line cut short, on a full disk, by this game or another that shares the file, takes nothing from the lines after
// it.
TEST_F(SandboxTest, ASaleCutShortOnAFullDiskIsToldAgainOnALineOfItsOwn) {
  const auto sell = [](const std::string& transaction) {
    return Service<ProductAnalytics>().Business({.cents = 299, .transactionId = transaction});
  };
  const auto sales = [&] {
    std::vector<std::string> transactions;
    for (const AnalyticsRecord& record : sandbox->Analytics(AnalyticsService::Product)) {
      if (record.name == "business") transactions.push_back(record.values.at("transactionId"));
    }
    return transactions;
  };
  const std::filesystem::path file = folder / "services/analytics/product.jsonl";
  EXPECT_TRUE(sell("ayse-1"));
  {
    // Leaves room for 40 bytes, less than the line of a sale needs, so the line breaks off in the
    // middle. The block ends the shortage before the sale is told again.
    const FullDisk full(std::filesystem::file_size(file) + 40);
    EXPECT_FALSE(sell("ayse-2"));
  }
  EXPECT_THAT(sales(), ElementsAre("ayse-1"));
  // The broken line must not count as a sale already held, or this repeat would be accepted and
  // never recorded.
  EXPECT_TRUE(sell("ayse-2"));

  // Ends without a line break, as another writer cut short would leave it. The next sale must
  // begin a new line, or it would be joined to this one and lost with it.
  std::ofstream(file, std::ios::app) << R"({"time":"2026-03-02 12:00:00","account":"ayse","name":"busi)";
  EXPECT_TRUE(sell("ayse-3"));
  EXPECT_THAT(sales(), ElementsAre("ayse-1", "ayse-2", "ayse-3"));
}

TEST_F(SandboxTest, RemoteValuesAreWrittenOnceAndThePhoneKeepsTheLastGoodOnes) {
  // The two keys write the same moment in different formats, slashes with seconds here and dashes
  // without them below.
  EXPECT_THAT(Remote("eventDates"), HasSubstr(R"("endDateTime":"2026/03/16 12:00:00")"));
  EXPECT_THAT(Remote("limitedTimeIAPOffers"), HasSubstr(R"("end":"2026-03-16 12:00")"));
  EXPECT_EQ(Remote("maxHeart"), "default");
  sandbox->SetRemoteValue("maxHeart", "7");
  Launch("ayse");
  EXPECT_EQ(Remote("maxHeart"), "7");

  sandbox->SetRemoteValue("maxHeart", "8");
  Launch("ayse", "phone", true);
  // The servers hold 8 by now, but the phone could not fetch it and goes on with the 7 it last
  // activated.
  EXPECT_EQ(Remote("maxHeart"), "7");

  // Opening the file this way empties it first, so the 8 is gone and the 7 below can come only
  // from the phone.
  std::ofstream(folder / "services/remote-config.json") << "{ half an edit";
  Launch("ayse");
  EXPECT_EQ(Remote("maxHeart"), "7");
  EXPECT_EQ(Logged("holds no JSON object"), 1);
}

TEST_F(SandboxTest, TwoOpenSandboxesShareAFolder) {
  // The second sandbox gets a runtime with a data folder of its own, while the fixture's sandbox
  // stays open on the same services folder.
  config.dataFolder = folder / "tablet";
  Restart();
  Sandbox other(*runtime, {folder / "services", "mert"});
  other.SetCloudValue(ayse + "/coin", "1");
  sandbox->SetCloudValue(ayse + "/heart", "2");
  EXPECT_EQ(other.CloudValue(ayse), R"({"coin":1,"heart":2})");

  // The service now belongs to the sandbox opened last, so the event is recorded for mert and does
  // not show in the records of ayse.
  Service<EventAnalytics>().LogEvent("hello", {}, "");
  EXPECT_EQ(other.Analytics(AnalyticsService::Event).size(), 1U);
  EXPECT_TRUE(sandbox->Analytics(AnalyticsService::Event).empty());
}

TEST_F(SandboxTest, DamagedFilesAndOddAccountNamesDoNoHarm) {
  sandbox.reset();
  for (const char* file : {"services/servers.db", "phone/phone/services.db", "phone/phone/notifications.json"}) {
    std::ofstream(folder / file) << std::string(5000, 'x');
  }
  // Steps to parent folders, a byte that is not valid UTF-8, a slash and a letter outside ASCII.
  const std::string account = "../../Ay\xFF/şe";
  Launch(account);
  const std::string record = "Users/" + Sandbox::CloudUserId(account);
  Write(record, "1");
  EXPECT_EQ(Read(record), "1");
  EXPECT_TRUE(std::filesystem::exists(folder / "services/servers.db.damaged"));
  // The folder is named by the derived id and not by the account, whose "../.." would lead out of
  // the inbox.
  EXPECT_TRUE(std::filesystem::exists(folder / "services/inbox" / Sandbox::CloudUserId(account)));
}

// A database is set aside with the journals beside it, which belong to it.
TEST_F(SandboxTest, DamagedDatabasesAreSetAsideWithTheirJournalsEachUnderANameOfItsOwn) {
  const std::string servers = (folder / "services/servers.db").string();
  const std::vector<std::string> copies{".damaged", ".damaged.2"};
  for (const std::string& copy : copies) {
    sandbox.reset();
    // The content ends with the name that the copy should get, so the checks below can tell the
    // two damaged files apart.
    std::ofstream(servers) << std::string(1000, 'x') << copy;
    for (const char* journal : {"-wal", "-shm"}) std::ofstream(servers + journal) << "journal";
    Launch("ayse");
    EXPECT_EQ(Logged(servers + " is damaged (file is not a database) and was set aside as servers.db" + copy), 1);
    Write(ayse, "1");
    EXPECT_EQ(Read(ayse), "1") << copy;
  }
  // Checked after both rounds, to show that the second copy did not overwrite the first.
  for (const std::string& copy : copies) {
    EXPECT_EQ(ReadFile(servers + copy), std::string(1000, 'x') + copy);
    for (const char* journal : {"-wal", "-shm"}) {
      EXPECT_EQ(ReadFile(servers + copy + journal), "journal") << copy << journal;
      EXPECT_FALSE(std::filesystem::exists(servers + journal)) << journal;
    }
  }
  EXPECT_EQ(Logged(" is damaged"), 2);
}

// Every kind of damage that SQLite would read past, or stop at, is set aside as found, with its journals, and logged
// once; the services go on with a new file. A folder in a journal's place costs the database nothing.
TEST_F(SandboxTest, EachKindOfDamageToTheDatabaseOrItsJournalsIsSetAsideAndLogged) {
  namespace fs = std::filesystem;
  const fs::path servers = folder / "services/servers.db", journal = servers.string() + "-wal";
  // As a kill leaves them: the last change still in the journal, the rest in the file.
  const auto killed = [&] {
    Launch("ayse");
    // Closing this connection does not fold the journal into the file, because the sandbox still
    // has the database open; SQLite does that when the last connection closes.
    Documents(servers, true).Put("since", Json(1));
    const fs::path kept = folder / "kept";
    fs::create_directories(kept);
    for (const fs::path& each : {servers, journal}) {
      fs::copy_file(each, kept / each.filename(), fs::copy_options::overwrite_existing);
    }
    // Closing folds the journal in, so the copies taken before are put back over the result.
    sandbox.reset();
    for (const fs::path& each : {servers, journal}) {
      fs::copy_file(kept / each.filename(), each, fs::copy_options::overwrite_existing);
    }
  };
  // Returns the damage as a function to run later. The arguments are copied into it, for they are
  // gone by then. A share of 0 empties the file.
  const auto cut = [&](double share, bool isKilled) {
    return [&, share, isKilled] {
      if (isKilled) killed();
      fs::resize_file(servers, static_cast<uintmax_t>(static_cast<double>(fs::file_size(servers)) * share));
    };
  };
  const auto makeFolder = [](fs::path where) {
    // The folder holds another one, so the checks can tell that it was moved with its content.
    return [where] {
      fs::remove(where);
      fs::create_directories(where / "inside");
    };
  };
  struct Damage {
    const char* name;
    std::function<void()> make;
    fs::path setAside;
    std::string why;
  };
  const std::string malformed = "database disk image is malformed", cutShort = "it is cut short";
  const std::vector<Damage> damages{
      {"cut to a half", cut(0.5, false), servers, cutShort},
      {"cut to a half beside its journal", cut(0.5, true), servers, cutShort},
      {"cut to three quarters beside its journal", cut(0.75, true), servers, cutShort},
      {"cut to two whole pages beside its journal",
       [&] {
         killed();
         // Here the reason is given in SQLite's own words and not as "it is cut short".
         fs::resize_file(servers, 2 * 4096);
       },
       servers, malformed},
      {"noise over its second page",
       [&] {
         std::fstream file(servers, std::ios::binary | std::ios::in | std::ios::out);
         file.seekp(4096);
         // A fixed pattern, the same in each run: 13, 110, 207, 48 and so on, wrapping at 256. The
         // first page stays whole, so the file still begins like a database.
         for (int byte = 0; byte < 4096; ++byte) file.put(static_cast<char>(byte * 97 + 13));
       },
       servers, malformed},
      {"empty", cut(0, false), servers, "it is empty"},
      {"empty beside its journal",
       [&] {
         cut(0, false)();
         std::ofstream(journal) << "journal";
       },
       servers, "it is empty"},
      {"a folder", makeFolder(servers), servers, "it is a folder"},
      {"a folder in its journal's place", makeFolder(journal), journal, "it is a folder"},
  };
  // As on a real phone, where the database keeps its journals beside it.
  config.syncToDisk = true;
  // The filler alone is longer than four pages of 4096 bytes, so the cuts and the noise have pages
  // beyond the first to hit.
  const std::string record =
      R"({"coin":350,"iap":["TIP_BOX_1","TIP_BOX_2","TIP_BOX_3"],"filler":")" + std::string(20000, 'x') + "\"}";
  const auto contentOf = [](const fs::path& file) { return fs::is_regular_file(file) ? ReadFile(file) : ""; };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    sandbox.reset();
    // The phone's own folder stays, so the "nothing" expected below must come from the servers and
    // not from a copy on the phone.
    fs::remove_all(folder / "services");
    Launch("ayse");
    Write(ayse, record);
    sandbox.reset();
    damage.make();
    const std::string found = contentOf(damage.setAside), foundJournal = contentOf(damage.setAside.string() + "-wal");
    // Drops what the preparations logged, so the size of 1 below counts the start after the damage
    // alone.
    log.clear();

    Launch("ayse");
    const fs::path copy = damage.setAside.string() + ".damaged";
    EXPECT_EQ(Logged(damage.setAside.string() + " is damaged (" + damage.why + ") and was set aside as " +
                     copy.filename().string()),
              1);
    EXPECT_EQ(log.size(), 1);
    // For a file both sides are false; for a folder both must be true.
    EXPECT_EQ(fs::is_directory(copy), fs::is_directory(copy / "inside"));
    // Compared apart, for a failure would print the whole file.
    EXPECT_TRUE(contentOf(copy) == found) << "the copy differs from what was found";
    EXPECT_TRUE(contentOf(copy.string() + "-wal") == foundJournal) << "the journal was not kept with it";
    // With only the journal's place taken, the database keeps its record; in the other cases a new
    // file starts empty.
    EXPECT_EQ(Read(ayse), damage.setAside == journal ? record : "nothing");
    Write(ayse, "1");
    EXPECT_EQ(Read(ayse), "1");
  }
}

}  // namespace
