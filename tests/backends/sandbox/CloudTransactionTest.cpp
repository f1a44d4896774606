/*
 * Tests transactions of the cloud database against the sandbox's services: which value the change
 * runs on, what is stored when a call fails, and what the phone's cache holds afterwards. The
 * fixture can relaunch as another phone with a data folder of its own, while the services' folder
 * is shared, so stored values outlast a launch. Tests look at the server through CloudValue and at
 * the phone's copy by reading offline. Calls are answered in later frames, so the helpers run
 * frames before they look at an answer.
 */
#include <system_error>

#include "CloudCalls.h"
#include "backends/sandbox/Sandbox.h"
#include "engine/storage/Files.h"
#include "platform/Awaited.h"
#include "platform/CloudAuthentication.h"
#include "platform/CloudDatabase.h"
#include "platform/GamesPlatform.h"
#include "platform/SocialNetwork.h"

namespace {

// A missing node counts as zero, so the first transaction on it stores 1, while a stored 5 becomes
// 6.
std::string AddOne(const std::optional<std::string>& stored) {
  return std::to_string(stored ? std::stoi(*stored) + 1 : 1);
}

class CloudTransactionTest : public CloudCallsTest {
 protected:
  CloudTransactionTest() { Launch("phone"); }

  // A phone of Ayşe's, with a data folder of its own, signed in and with the cache on.
  void Launch(const std::string& phone) {
    config.dataFolder = folder / phone;
    Restart();
    sandbox.reset();
    sandbox.emplace(*runtime, SandboxConfig{folder / "services", "ayse"});
    Service<CloudDatabase>().EnablePersistence();
    Service<GamesPlatform>().Activate();
    Service<GamesPlatform>().Authenticate({});
    // Each step needs the answer to the one before: the server's auth code is only asked for once
    // the platform's sign-in has had its frames.
    Frames();
    Service<CloudAuthentication>().SignIn(Service<GamesPlatform>().ServerAuthCode(), {});
    Frames();
  }

  // Another game, running beside this one on the same services. Its own run has ended, so only its server side serves.
  void OpenTablet() {
    config.dataFolder = folder / "tablet";
    Restart();
    tablet.emplace(*runtime, SandboxConfig{folder / "services", "ayse"});
    // Launching the phone again moves the runtime on to a new run and leaves the tablet's sandbox
    // in place beside it.
    Launch("phone");
  }

  static std::string AnswerOf(const Awaited<CloudTransaction>& done) {
    // This is checked first because a stalled call has no value to read yet. A completed call
    // without JSON gives "nothing", which tells a removed node from a failure.
    if (!done.HasArrived()) return "no answer";
    return done.Value().outcome == Outcome::Completed ? done.Value().json.value_or("nothing") : "failed";
  }

  std::string Transact(const std::string& path, CloudChange change = AddOne) {
    Awaited<CloudTransaction> done;
    Service<CloudDatabase>().RunTransaction(path, std::move(change), done.Receiver());
    Frames();
    return AnswerOf(done);
  }

  std::optional<Sandbox> tablet, sandbox;
  const std::string record = "Users/" + Sandbox::CloudUserId("ayse");
  // This is built from record, so it has to be declared after it.
  const std::string counter = record + "/count";
};

TEST_F(CloudTransactionTest, TheChangeRunsOnTheServersValueWhenTheAnswerIsDue) {
  OpenTablet();
  Write(counter, "1");
  sandbox->SetFault(SandboxService::Database, Fault::Stall);
  Awaited<CloudTransaction> done;
  Service<CloudDatabase>().RunTransaction(counter, AddOne, done.Receiver());
  // The stall holds the call back however long the test waits, and the server still has its old
  // value.
  Advance(30);
  EXPECT_EQ(AnswerOf(done), "no answer");
  EXPECT_EQ(sandbox->CloudValue(counter), "1");

  // The server's value changes while the call is pending. Had the change already run on the 1, the
  // result would be 2, so the 6 shows that it ran on the 5.
  tablet->SetCloudValue(counter, "5");
  sandbox->SetFault(SandboxService::Database, Fault::None);
  EXPECT_EQ(AnswerOf(done), "no answer") << "it answers in a later frame";
  Frames();
  EXPECT_EQ(AnswerOf(done), "6");
  EXPECT_EQ(tablet->CloudValue(counter), "6");
}

TEST_F(CloudTransactionTest, TwoPhonesTransactionsBothCountAndTheCacheTakesTheStoredNode) {
  // Reading the whole record first puts it in this phone's cache, which then keeps the 0 while the
  // tablet counts on to 1.
  Read(record);
  Write(counter, "0");
  Launch("tablet");
  EXPECT_EQ(Read(counter), "0");
  EXPECT_EQ(Transact(counter), "1");

  Launch("phone");
  EXPECT_EQ(Transact(counter), "2") << "not from the phone's copy, which says 0";
  EXPECT_EQ(Transact(record + "/new/list/0"), "1") << "a node that was never there";
  // Offline, the read can only come from the cache, so it shows that both transactions' results
  // were taken over there. The path ending in 0 comes back as the first item of a list.
  sandbox->SetOffline(true);
  EXPECT_EQ(Read(record), R"({"count":2,"new":{"list":[1]}})");

  sandbox->SetOffline(false);
  // A change that answers null removes the node, so the count is gone from the record while its
  // neighbour stays.
  EXPECT_EQ(Transact(counter, [](const auto&) { return "null"; }), "nothing");
  EXPECT_EQ(sandbox->CloudValue(record), R"({"new":{"list":[1]}})");
}

TEST_F(CloudTransactionTest, AFailedTransactionStoresNothingUnlessOnlyItsAnswerWasLost) {
  const struct {
    const char* name;
    std::function<void(Sandbox&)> arrange;
    CloudChange change;
    const char* stored;
  } cases[] = {
      {"offline", [](Sandbox& sandbox) { sandbox.SetOffline(true); }, AddOne, "1"},
      {"failing", [](Sandbox& sandbox) { sandbox.SetFault(SandboxService::Database, Fault::Fail); }, AddOne, "1"},
      {"a full disk on the server",
       [](Sandbox&) {
         Files::BeforeEachStep([](const std::filesystem::path& file, Files::Step) {
           // Only files under the cloud's folder fail, so the phone can still write its own.
           if (file.string().starts_with("cloud/"))
             throw std::system_error(make_error_code(std::errc::no_space_on_device));
         });
       },
       AddOne, "1"},
      {"writes queued offline that cannot be sent yet",
       [this](Sandbox& sandbox) {
         sandbox.SetOffline(true);
         Write(record + "/coin", "3");
         // The fault is limited to the coin's path. Going online again leaves that earlier write
         // stuck in the queue, and the transaction fails although its own path has no fault.
         sandbox.SetFault(SandboxService::Database, Fault::Stall, "/coin");
         sandbox.SetOffline(false);
       },
       AddOne, "1"},
      {"a change that answers no JSON", [](Sandbox&) {}, [](const auto&) { return R"({"count":)"; }, "1"},
      {"an answer lost on the way",
       [](Sandbox& sandbox) { sandbox.SetFault(SandboxService::Database, Fault::Rubbish); }, AddOne, "2"},
  };
  for (const auto& test : cases) {
    // Each case starts from a new sandbox, so the faults and the offline state of the case before
    // don't carry over.
    Launch("phone");
    Read(record);
    Write(counter, "1");
    test.arrange(*sandbox);
    // The caller hears "failed" in each case, even where the server stored the 2 and only the
    // answer was lost. The stored value is what tells the cases apart.
    EXPECT_EQ(Transact(counter, test.change), "failed") << test.name;
    sandbox->SetFault(SandboxService::Database, Fault::None);
    EXPECT_EQ(sandbox->CloudValue(counter), test.stored) << test.name;
    // Going offline makes the read come from the cache, which has to agree with the server, also
    // after a lost answer.
    sandbox->SetOffline(true);
    EXPECT_EQ(Read(counter), test.stored) << test.name << ", on the phone";
  }
  EXPECT_EQ(Logged("The transaction of " + counter + " was refused"), 2);
  EXPECT_EQ(sandbox->CloudValue(record + "/coin"), "3") << "the queue went once it could";
}

TEST_F(CloudTransactionTest, ATransactionIsRefusedWhereAWriteWouldBe) {
  // The social login comes first because the user's own node under FB_Users is written next, and
  // that has to succeed before a refusal elsewhere means anything.
  Service<SocialNetwork>().Initialize({}, {});
  Frames();
  Service<SocialNetwork>().LogIn({}, {});
  Frames();
  EXPECT_EQ(Transact("FB_Users/" + Sandbox::SocialId("ayse")), "1");
  for (const std::string& path : {"Users/" + Sandbox::CloudUserId("mert"), "FB_Users/" + Sandbox::SocialId("mert")}) {
    // The value is set on the server directly, as this user may not write there. A transaction
    // that got through would leave 2, so the 1 shows that nothing was stored.
    sandbox->SetCloudValue(path, "1");
    EXPECT_EQ(Transact(path), "failed") << path;
    EXPECT_EQ(sandbox->CloudValue(path), "1") << path;
  }
}

}  // namespace
