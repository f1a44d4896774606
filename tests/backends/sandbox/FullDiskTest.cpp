#include <optional>

#include "FullDisk.h"
#include "game/playerdata/save/DataManager.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/players/LevelPlay.h"

namespace {

// The whole game on a phone whose disk is full before it starts.
class FullDiskTest : public GameTest {
 protected:
  FullDiskTest() {
    // As on a real phone, where the services' files keep their journals beside them.
    phone.config.syncToDisk = true;
    phone.frameSeconds = 1.0f / 20;
  }

  LevelPlay::Ending PlayToEnd() {
    Player player(Player::Kind::Careful, 1);
    return LevelPlay(phone, player).PlayToEnd();
  }

  static int LevelsWon() { return static_cast<int>(DataManager::Record().userLevelScore.size()); }
};

// It is played as it is when the disk fills during a run, and saves once there is room again. Nothing is checked
// while the disk is full, for a report written into a file then would be lost.
TEST_F(FullDiskTest, TheGameStartedOnAFullDiskIsPlayedAndSavedOnceThereIsRoom) {
  struct Phone {
    std::string name;
    bool isNew;
    int levelsWon;
  };
  for (const auto& [name, isNew, levelsWon] : {Phone{"a new phone", true, 2}, Phone{"a phone played on", false, 3}}) {
    SCOPED_TRACE(name);
    phone.Kill();
    phone.config.dataFolder.replace_filename(name);
    if (!isNew) Shortcuts::OpenMenu(phone, 2);
    phone.Kill();

    std::optional<FullDisk> full(std::in_place);
    // A new player's first start goes straight into the first level.
    isNew ? phone.Start() : Shortcuts::OpenLevel(phone, 2);
    Shortcuts::WaitForScene(phone, "GameScene");
    const LevelPlay::Ending ending = PlayToEnd();
    const int won = LevelsWon();
    const bool wasBehind = DataManager::Instance->IsBehind();
    full.reset();
    EXPECT_EQ(ending, LevelPlay::Ending::Won);
    EXPECT_EQ(won, levelsWon);
    EXPECT_TRUE(wasBehind);
    // The longest wait between two tries.
    phone.Advance(61);
    EXPECT_FALSE(DataManager::Instance->IsBehind());

    phone.Start();
    ASSERT_TRUE(phone.WaitUntil([] { return DataManager::Instance && DataManager::Instance->IsCompleted; }));
    EXPECT_EQ(LevelsWon(), levelsWon);
  }
}

}  // namespace
