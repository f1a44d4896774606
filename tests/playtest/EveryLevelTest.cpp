/*
 * Plays each level of both game types from opening to ending with a simulated player, as one test
 * per level, and fails where that player gets stuck.
 */
#include "game/meta/event/GameEventManager.h"
#include "game/meta/map/MapManager.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/players/LevelPlay.h"
#include "tools/playtest/players/Menus.h"

namespace {

// What the two maps offer, whether or not it has a file.
std::vector<LevelName> LevelsOnTheMaps() {
  std::vector<LevelName> levels;
  for (int n = 1; n <= MapManager::kLastPlayableLevel; ++n) levels.push_back({GameType::Main, n});
  for (int n = 1; n <= GameEventManager::kValentinesLevelCount; ++n) levels.push_back({GameType::Event, n});
  return levels;
}

class EveryLevelTest : public GameTest, public testing::WithParamInterface<LevelName> {};

TEST_P(EveryLevelTest, CanBePlayedToItsEnd) {
  Player player(Player::Kind::Careful, phone.config.seed);
  Shortcuts::OpenLevel(phone, GetParam().number, GetParam().type);
  // Any ending but Stuck passes, so the level need not be won; on failure the message describes
  // the menus.
  EXPECT_NE(LevelPlay(phone, player).PlayToEnd(), LevelPlay::Ending::Stuck) << Menus::Describe();
}

// Both types number their levels from 1, so the type goes into the name to keep it unique.
INSTANTIATE_TEST_SUITE_P(, EveryLevelTest, testing::ValuesIn(LevelsOnTheMaps()), [](const auto& each) {
  return EnumName(each.param.type) + std::to_string(each.param.number);
});

}  // namespace
