/*
 * Starts the game on a simulated phone and checks who ends up signed in, what the leaderboard and
 * friends list hold, and when a login pays. Each test prepares an account, fault or cloud value,
 * lets frames run, then reads the game's managers, wallet, labels or log. The platform sign-in is
 * judged by the manager's flags, while the Facebook login reports through two events that the
 * fixture turns into a word. A fault or cloud value has to be in place before the login it is
 * meant to affect.
 */
#include "backends/sandbox/accounts/SandboxAuthentication.h"
#include "engine/ui/Label.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/services/AppSetting.h"
#include "game/services/signin/GooglePlayServiceManager.h"
#include "game/services/signin/LeaderboardManager.h"
#include "game/services/social/FacebookGamingServiceManager.h"
#include "tests/support/ServicesTest.h"

namespace {

using testing::ElementsAre;

class SignInTest : public ServicesTest {
 protected:
  // Answers the user id that a start with that fault ends with.
  std::string SignInWith(SandboxService service, Fault fault) {
    phone.Start();
    Services().SetFault(service, fault);
    // A reference to the static pointer, not a copy, so the wait also sees a manager that is set
    // or replaced while frames run.
    const auto& manager = GooglePlayServiceManager::Instance;
    EXPECT_TRUE(phone.WaitUntil([&] { return manager && manager->IsCompletedTask; }));
    return manager->IsLogin ? manager->UserID : "nobody";
  }

  void BecomePlayer(const std::string& account) {
    SwitchPlayer(account);
    OpenMenu();
  }

  // Answers how the load of the friends ended.
  std::string LogIn() {
    // Otherwise a second call in the same test would return with the ending of the first.
    ending_.clear();
    // Listening begins before the login, so an event raised inside that call is not missed.
    VaskEventManager::StartListening(events::kWinPanelFacebookLogin, this, &SignInTest::OnLoaded);
    VaskEventManager::StartListening(events::kWinPanelFriendsWontLoad, this, &SignInTest::OnFailed);
    Social().FacebookLogin();
    // If neither event comes in time the answer stays empty, which equals neither "loaded" nor
    // "failed".
    phone.WaitUntil([this] { return !ending_.empty(); }, 25);
    // The handlers overwrite the ending, so a failure that follows a load within these frames
    // still turns "loaded" into "failed".
    phone.Frames(5);
    return ending_;
  }
  static FacebookGamingServiceManager& Social() { return *FacebookGamingServiceManager::Instance; }

 private:
  void OnLoaded() { ending_ = "loaded"; }
  void OnFailed() { ending_ = "failed"; }

  std::string ending_;
};

TEST_F(SignInTest, AFailedSignInFallsBackToAUsableStoredId) {
  const std::pair<SandboxService, Fault> faults[] = {{SandboxService::GamesPlatform, Fault::Fail},
                                                     {SandboxService::GamesPlatform, Fault::Rubbish},
                                                     {SandboxService::Authentication, Fault::Fail},
                                                     {SandboxService::Authentication, Fault::Rubbish}};
  for (const auto& [service, fault] : faults) EXPECT_EQ(SignInWith(service, fault), "nobody");

  // Only "known" may come back from the save; "temp" and an id with a slash count as no id at all.
  const std::pair<std::string, std::string> storedIds[] = {{"known", "known"}, {"temp", "nobody"}, {"a/b", "nobody"}};
  for (const auto& [stored, expected] : storedIds) {
    DataManager::User().UserID = stored;
    DataManager::Instance->Save();
    EXPECT_EQ(SignInWith(SandboxService::Authentication, Fault::Fail), expected);
  }
  // The save still holds "a/b" here, and a sign-in that works must put the account's cloud id in
  // its place.
  EXPECT_EQ(SignInWith(SandboxService::Authentication, Fault::None), Sandbox::CloudUserId("player"));
}

TEST_F(SignInTest, NoKeyOrCodeReachesTheLog) {
  phone.config.developer = true;
  OpenMenu();
  ASSERT_EQ(LogIn(), "loaded");
  SignInWith(SandboxService::Authentication, Fault::Fail);
  // Shows that the log does record the login, since an empty log would pass the zero counts below.
  ASSERT_GT(phone.Logged("Connected to Facebook"), 0);
  for (const std::string& secret :
       {SandboxAuthentication::AuthCodeOf(phone.services.account), AppSetting("adAppKey"), AppSetting("pushAppId")}) {
    EXPECT_EQ(phone.Logged(secret), 0) << secret;
  }
}

TEST_F(SignInTest, AFreshSignInStartsTheGameOverWithTheSameManagers) {
  OpenMenu();
  const size_t roots = Scenes::Roots().size();
  GooglePlayServiceManager::Instance->Login();
  // The menu is already open, so waiting for it alone could succeed before the restart has begun.
  ASSERT_TRUE(phone.WaitUntil([] { return Scenes::ActiveName() == "SplashScreen"; }));
  Shortcuts::WaitForScene(phone, "MainMenu");
  EXPECT_EQ(Scenes::Roots().size(), roots);
  EXPECT_TRUE(GooglePlayServiceManager::Instance->IsLogin);
}

TEST_F(SignInTest, ALeaderboardRanksTheBestScoreOfEachAccount) {
  BecomePlayer("ayse");
  LeaderboardManager::Get().SetScore(700, 70);
  // The lower score comes second, so a board that kept the latest would show 100 instead of 700.
  LeaderboardManager::Get().SetScore(100, 70);
  phone.Frames();
  BecomePlayer("mert");
  LeaderboardManager::Get().SetScore(900, 70);
  LeaderboardManager::Get().SetScore(999, 71);
  LeaderboardManager::Get().ShowLeaderboard();
  phone.Frames();

  std::vector<std::string> texts;
  // Labels with a key are left out, which leaves the names and scores.
  for (const auto& label : Scenes::Roots().back()->GetAllInChildren<Label>()) {
    if (label->Key().empty()) texts.push_back(label->Text());
  }
  EXPECT_THAT(texts, ElementsAre("mert", "900", "ayse", "700"));
  EXPECT_EQ(phone.Logged("leaderboard limit"), 1);
}

TEST_F(SignInTest, FriendsWithScoresAreLoadedAndTheLoginOutlastsARestart) {
  for (const char* account : {"ayse", "can"}) {
    BecomePlayer(account);
    EXPECT_EQ(LogIn(), "loaded");
  }
  Services().SetCloudValue("FB_Users/" + Sandbox::SocialId("ayse") + "/userLevelScore", "[0,1200]");
  // Takes away the record that can's login left, so only ayse, with her scores, remains in mert's
  // list.
  Services().SetCloudValue("FB_Users/" + Sandbox::SocialId("can"), "null");
  BecomePlayer("mert");
  EXPECT_EQ(LogIn(), "loaded");

  OpenMenu();
  EXPECT_EQ(Social().GetUsername(), "mert");
  ASSERT_EQ(Social().userFriendDataList.size(), 1U);
  EXPECT_EQ(Social().userFriendDataList[0].name, "ayse");
  EXPECT_THAT(Social().userFriendDataList[0].userLevelScore, ElementsAre(0, 1200));
}

TEST_F(SignInTest, ALoginOrAFriendsLoadThatGoesWrongSaysSo) {
  BecomePlayer("ayse");
  // Gives mert a friend whose record the last case can fail to load.
  LogIn();
  BecomePlayer("mert");
  const std::pair<Fault, std::string> faults[] = {
      {Fault::Fail, "log in"}, {Fault::Fail, "/me/friends"}, {Fault::Stall, "/me/friends"},
      {Fault::Rubbish, "/me"}, {Fault::Rubbish, ""},         {Fault::Fail, Sandbox::SocialId("ayse")}};
  for (const auto& [fault, call] : faults) {
    OpenMenu();
    Services().SetFault(SandboxService::Social, fault, call);
    EXPECT_EQ(LogIn(), "failed") << call;
    Social().FacebookLogout();
  }
}

TEST_F(SignInTest, TheFirstLoginPaysOnceAndOnlyWhenItIsKnownToBeTheFirst) {
  OpenMenu();
  const int coins = Wallet::Coin();
  Services().SetFault(SandboxService::Social, Fault::Fail, "/me");
  for (int round = 0; round < 2; ++round) {
    Social().FacebookLogin();
    // Logs in again with no frame between, so two rounds make four login calls, yet the coins may
    // rise by 50 just once.
    LogIn();
    Social().FacebookLogout();
  }
  EXPECT_EQ(Wallet::Coin(), coins + 50);
  OpenMenu();
  EXPECT_EQ(DataManager::Record().fbid, Sandbox::SocialId("player"));

  BecomePlayer("unlucky");
  Services().SetFault(SandboxService::Database, Fault::Fail, "FB_Users");
  LogIn();
  // With the lookup failing, a first login can't be told from a later one, so nothing is paid. The
  // comparison relies on each new account starting with the same coins.
  EXPECT_EQ(Wallet::Coin(), coins);

  BecomePlayer("returning");
  Services().SetCloudValue("FB_Users/" + Sandbox::SocialId("returning"), R"({"userLevelScore":[0]})");
  LogIn();
  EXPECT_EQ(Wallet::Coin(), coins);
}

}  // namespace
