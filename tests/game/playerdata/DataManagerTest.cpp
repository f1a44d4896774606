#include "PlayerTest.h"
#include "engine/storage/Files.h"
#include "game/playerdata/goods/Wallet.h"

namespace {

using nlohmann::json;
using testing::ElementsAre;

class DataManagerTest : public PlayerTest {
 protected:
  DataManagerTest() { phone.services.offline = true; }

  // The disk fails the first `times` looks of that kind at the file, as a failing one does.
  static void FailLooks(const std::string& file, Files::Look failing, int times) {
    Files::BeforeEachLook([=, left = std::make_shared<int>(times)](const auto& path, Files::Look look) {
      if (look == failing && path.filename() == file && (*left)-- > 0) {
        throw std::system_error(make_error_code(std::errc::io_error), path.string());
      }
    });
  }

  void SwitchAccount(const std::string& account) {
    phone.services.account = account;
    Launch();
  }

  // A player well into the game, with 2,000 coins whose change the cloud has not taken yet.
  void PlayWithAChangeUnsent() {
    Launch();
    Prefs::SetInt(PlayerPrefKey::IS_IT_FIRST_PLAY, 0);
    Record().userLevelScore.resize(40);
    DataManager::Instance->Save();
    phone.Frames(3);
    Services().SetFault(SandboxService::Database, Fault::Fail);
    Wallet::AddCoin(2000, ItemType::Coin);
    phone.Frames(3);
    ASSERT_FALSE(DataManager::Instance->IsSent());
  }

  static UserSave Veteran(int version = 50) {
    UserSave save = SaveFile::Read(SampleSave("veteran.hl"));
    save.Version = version;
    return save;
  }
};

TEST_F(DataManagerTest, AFirstStartWritesTheRecordOfANewPlayer) {
  phone.Start();
  ASSERT_TRUE(phone.WaitUntil([] { return static_cast<bool>(DataManager::Instance); }));
  EXPECT_EQ(OnDisk(), SaveFile::Read(SampleSave("fresh.hl")));
}

TEST_F(DataManagerTest, TakesASaveOfAnotherWriterAndFillsItsShortLists) {
  PutOnDisk(SampleSave("veteran.hl"));
  Launch();
  EXPECT_EQ(Wallet::Coin(), 24866);
  EXPECT_EQ(DataManager::User().ReachedLevel(), 18);

  UserSave save = Veteran();
  save.UserFirebaseDatabase.powerUpAmounts = {7};
  save.UserFirebaseDatabase.userLevelScore = save.UserFacebookFirebaseDatabase.userLevelScore = {};
  PutOnDisk(SaveFile::Write(save));
  Launch();
  EXPECT_THAT(Record().powerUpAmounts, ElementsAre(7, 3, 3));
  EXPECT_THAT(Record().userLevelScore, ElementsAre(0));
  EXPECT_THAT(DataManager::User().UserFacebookFirebaseDatabase.userLevelScore, ElementsAre(0));
}

TEST_F(DataManagerTest, RestampsVersionsAbove45AndDiscardsTheRest) {
  for (const auto& [version, coins] : {std::pair{46, 24866}, {51, 24866}, {45, 0}}) {
    PutOnDisk(SaveFile::Write(Veteran(version)));
    Launch();
    EXPECT_EQ(OnDisk().Version, 50);
    EXPECT_EQ(OnDisk().UserFirebaseDatabase.coin, coins) << version;
  }
}

// Each kind of damage is kept aside whole, a new record begins, and only the preferences that told of the old record's
// progress go with it: the player's settings and language stay, and a player who knows the game is not sent back to
// the tutorial.
TEST_F(DataManagerTest, ADamagedSaveIsSetAsideAndOnlyItsOwnPreferencesGoWithIt) {
  using namespace PlayerPrefKey;
  const std::vector<std::pair<const char*, int>> kept{
      {IS_IT_FIRST_PLAY, 0}, {SETTINGS_MUSIC, 0},    {SETTINGS_VIBRATION, 0},          {COLOR_BLIND, 2},
      {TUTORIAL_FINISH, 1},  {"TUTORIAL_STEP_3", 1}, {TURKEY_START_DOOR_IS_OPENED, 1}, {OFFER_VALENTINE_BUY, 1}};
  const std::vector<const char*> gone{LAST_ENTERED_LEVEL, LAST_ENTERED_EVENT_LEVEL, POWERUP_PAN_UNLOCK_ANIMATION,
                                      QUIT_WHILE_PLAYING};
  const std::string veteran = SampleSave("veteran.hl");
  // None for a folder in the save's place.
  const std::vector<std::pair<const char*, std::optional<std::string>>> damages{
      {"cut short", veteran.substr(0, 3000)}, {"random bytes", "\x13\xF7 not a save"}, {"empty", ""}, {"a folder", {}}};
  Launch();
  for (const auto& [kind, damaged] : damages) {
    SCOPED_TRACE(kind);
    for (const auto& [key, value] : kept) Prefs::SetInt(key, value);
    for (const char* key : gone) Prefs::SetInt(key, 1);
    Prefs::SetText(SELECTED_LOCALE, "tr");
    phone.Frames();
    std::filesystem::remove(SavePath());
    damaged ? PutOnDisk(*damaged) : void(std::filesystem::create_directories(SavePath()));

    Launch();
    EXPECT_EQ(phone.Logged(" is damaged"), 1);
    const std::filesystem::path aside = SavePath() += ".damaged";
    EXPECT_TRUE(damaged ? ReadBytes(aside) == *damaged : std::filesystem::is_directory(aside));
    std::filesystem::remove_all(aside);
    EXPECT_EQ(OnDisk().ReachedLevel(), 1);
    for (const auto& [key, value] : kept) EXPECT_EQ(Prefs::GetInt(key, -1), value) << key;
    for (const char* key : gone) EXPECT_FALSE(Prefs::Has(key)) << key;
    EXPECT_EQ(Prefs::GetText(SELECTED_LOCALE), "tr");
    EXPECT_TRUE(phone.WaitUntil([] { return Scenes::ActiveName() == "MainMenu"; }));
  }
}

// A failed look at a file says nothing of what it holds: the game waits in the intro for the record, asks the disk
// again on the schedule of retries, and plays the record once it answers, sending the change that waited. Each row on
// a phone and an account of its own.
TEST_F(DataManagerTest, ARecordThatTheDiskCannotReadIsWaitedForAndAskedForAgain) {
  phone.services.offline = false;
  for (const auto& [isBeside, look] : {std::pair{false, Files::Look::Stat},
                                       {false, Files::Look::Read},
                                       {true, Files::Look::Stat},
                                       {true, Files::Look::Read}}) {
    SCOPED_TRACE(std::string(isBeside ? "beside the save " : "the save ") + EnumName(look));
    ChangePhone();
    const std::string account = fmt::format("player-{}-{}", isBeside, EnumName(look));
    phone.services.account = account;
    PlayWithAChangeUnsent();
    // Another account played on the phone since, so the player's record lies beside the save.
    if (isBeside) SwitchAccount("guest");
    phone.services.account = account;
    phone.Start();
    phone.ClearLog();
    FailLooks(isBeside ? Sandbox::CloudUserId(account) + ".hl" : "ht3ds.hl", look, 4);
    phone.Advance(6);
    EXPECT_FALSE(Cloud()->IsCompletedLoad);
    EXPECT_EQ(Scenes::ActiveName(), "Intro");

    ASSERT_TRUE(phone.WaitUntil([] { return Cloud()->IsCompletedLoad; }, 30));
    EXPECT_EQ(phone.Logged("DataManager => Read Error"), 2) << "the first failure and the recovery";
    EXPECT_EQ(Wallet::Coin(), 2000);
    EXPECT_EQ(DataManager::User().ReachedLevel(), 40);
    ASSERT_TRUE(phone.WaitUntil([] { return DataManager::Instance->IsSent(); }));
    EXPECT_EQ(InCloud("coin"), 2000);
    EXPECT_TRUE(phone.WaitUntil([] { return Scenes::ActiveName() == "MainMenu"; }));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SavePath().parent_path())) {
      EXPECT_FALSE(entry.path().string().ends_with(".damaged")) << entry.path();
    }
  }
}

// A save of an earlier version too far from this one is left on this phone; the account's record in the cloud,
// which other phones of the account have added to, stays and is played.
TEST_F(DataManagerTest, AnOutdatedSaveLeavesTheAccountsCloudRecordAlone) {
  phone.services.offline = false;
  UserSave outdated = Veteran(45);
  outdated.UserID = Sandbox::CloudUserId("player");
  PutOnDisk(SaveFile::Write(outdated));
  Launch([&](Sandbox& services) {
    services.SetCloudValue(UserPath(), R"({"coin": 2000, "levelRemoveAd": 2, "iap": ["REMOVE_ADS_ALL"]})");
  });
  EXPECT_EQ(ReadBytes(SavePath() += ".damaged"), SaveFile::Write(outdated));
  for (const auto& [child, value] :
       {std::pair{"coin", json(2000)}, {"levelRemoveAd", json(2)}, {"iap", json({"REMOVE_ADS_ALL"})}}) {
    EXPECT_EQ(InCloud(child), value) << child;
  }
  EXPECT_EQ(Wallet::Coin(), 2000);
  EXPECT_EQ(Record().levelRemoveAd, 2);
  EXPECT_EQ(DataManager::User().UserID, Sandbox::CloudUserId("player"));

  ChangePhone();
  Launch();
  EXPECT_EQ(Wallet::Coin(), 2000);
  EXPECT_EQ(Record().levelRemoveAd, 2);
}

TEST_F(DataManagerTest, ASaveThatFailsAtAnyStepLeavesTheOldRecord) {
  Launch();
  Wallet::SetCoin(100);
  for (const Files::Step failing : EnumValues<Files::Step>()) {
    Files::BeforeEachStep([failing](const auto& path, Files::Step step) {
      if (step == failing && path.extension() == ".hl") throw std::system_error(make_error_code(std::errc::io_error));
    });
    Wallet::SetCoin(200);
    EXPECT_EQ(phone.Logged("DataManager => Save Error"), 1);
    EXPECT_EQ(Wallet::Coin(), 200);
    Launch();
    EXPECT_EQ(Wallet::Coin(), 100) << EnumName(failing);
  }
}

TEST_F(DataManagerTest, ADiskThatTakesNothingCostsNeitherAnOlderSaveNorTheGame) {
  const auto launchOnFullDisk = [this] {
    Launch([](Sandbox&) {
      Files::BeforeEachStep([](const auto& path, Files::Step) {
        if (path.extension() == ".hl") throw std::system_error(make_error_code(std::errc::no_space_on_device));
      });
    });
  };
  phone.services.offline = false;
  launchOnFullDisk();
  EXPECT_EQ(phone.Logged("DataManager => Save Error"), 1);
  EXPECT_EQ(phone.Logged("Load => FAIL => Save DataManager"), 1);
  EXPECT_EQ(Record().heart, 5);

  PutOnDisk(SaveFile::Write(Veteran(46)));
  launchOnFullDisk();
  EXPECT_EQ(OnDisk(), Veteran(46));
}

}  // namespace
