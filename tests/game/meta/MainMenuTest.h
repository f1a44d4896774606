#pragma once

#include "engine/storage/Content.h"
#include "engine/ui/Label.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/meta/tipbox/HeaderCoinManager.h"
#include "game/playerdata/goods/Wallet.h"
#include "game/playerdata/save/DataManager.h"
#include "scenes/phone/HouseAd.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/players/LevelPlay.h"

// The whole game in its main menu.
class MainMenuTest : public GameTest {
 protected:
  // Starts the game, or kills it and starts it again.
  void Launch(int reachedLevel = 2) { Shortcuts::OpenMenu(phone, reachedLevel); }

  // Without a network there is no sign-in, and the phone's own record is all there is.
  void PlayOffline() { phone.services.offline = true; }

  // Loads the menu anew, as the end of a level does, but without the loading screen.
  void Revisit() {
    Scenes::Load("MainMenu");
    phone.Frames(5);
  }

  // Takes the star thresholds out of a level's file, which is then to use the default ones.
  void DropStarThresholds(const std::string& path) {
    std::string level = Content::Read(path);
    const size_t stars = level.find("\"stars\"");
    level.erase(stars, level.find("],", stars) + 2 - stars);
    phone.WriteContent(path, level);
  }

  static int ShownCoins() { return std::stoi(HeaderCoinManager::Instance->coinText->Text()); }

  void Tap(std::string_view name) { ASSERT_TRUE(phone.Tap(Named(name), 10)) << name; }
  void TapText(const std::string& key) { ASSERT_TRUE(phone.TapText(key, 15)) << key; }

  void TapClose(PanelPopupType type) {
    ASSERT_TRUE(phone.Tap(PanelManager::Instance->ReachPopupPanel(type)->Object()->Find("Close")));
    ASSERT_TRUE(phone.WaitUntil([&] { return !IsOpen(type); }, 2));
  }

  void PlayToWin() {
    Player player(Player::Kind::Careful, 1);
    ASSERT_EQ(LevelPlay(phone, player).PlayToEnd(), LevelPlay::Ending::Won);
  }

  // From a level's popup, through the level and its tip, back to the menu.
  void WinChosenLevel() {
    TapText("Level_Play");
    Shortcuts::WaitForScene(phone, "GameScene");
    ASSERT_NO_FATAL_FAILURE(PlayToWin());
    TapText("Win_Next");
    TapText("TipBox_Collect");
    Shortcuts::WaitForScene(phone, "MainMenu");
  }

  void WatchAd() {
    ASSERT_TRUE(phone.WaitUntil([] { return static_cast<bool>(Sight::Shown<HouseAd>()); }, 3));
    ASSERT_TRUE(phone.WaitUntil([] { return !Sight::Shown<HouseAd>(); }));
    phone.Advance(1);
  }
};
