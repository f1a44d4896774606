#include "PlayerTest.h"
#include "engine/storage/Files.h"
#include "game/playerdata/goods/Wallet.h"

namespace {

using testing::ElementsAre;

class DataManagerTest : public PlayerTest {
 protected:
  DataManagerTest() { phone.services.offline = true; }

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

TEST_F(DataManagerTest, ADamagedFileIsSetAsideAndItsPreferencesGoWithIt) {
  Launch();
  for (const char* key : {"turkeyStartDoorIsOpened", "TUTORIAL_STEP_3", "OFFER_VALENTINE_BUY"}) Prefs::SetInt(key, 1);
  phone.Frames();
  const std::string damaged = SampleSave("veteran.hl").substr(0, 3000);
  PutOnDisk(damaged);

  Launch();
  EXPECT_EQ(phone.Logged("DataManager => Load Error"), 1);
  EXPECT_EQ(ReadBytes(SavePath() += ".damaged"), damaged);
  EXPECT_EQ(OnDisk().ReachedLevel(), 1);
  EXPECT_FALSE(Prefs::Has("turkeyStartDoorIsOpened"));
  EXPECT_TRUE(Prefs::Has("TUTORIAL_STEP_3"));
  EXPECT_TRUE(Prefs::Has("OFFER_VALENTINE_BUY"));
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
  EXPECT_EQ(phone.Logged("Delete Success"), 3);
  EXPECT_EQ(phone.Logged("We tried so much."), 1);
  EXPECT_EQ(phone.Logged("Load => FAIL => Save DataManager"), 1);
  EXPECT_EQ(Record().heart, 5);

  PutOnDisk(SaveFile::Write(Veteran(46)));
  launchOnFullDisk();
  EXPECT_EQ(OnDisk(), Veteran(46));
}

}  // namespace
