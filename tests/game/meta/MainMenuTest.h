#pragma once

#include "engine/ui/Label.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/meta/tipbox/HeaderCoinManager.h"
#include "game/playerdata/goods/Wallet.h"
#include "game/playerdata/save/DataManager.h"
#include "scenes/phone/HouseAd.h"
#include "tests/support/GameTest.h"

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

  static Node Named(std::string_view name) { return Scenes::Root()->Find(name); }
  static bool IsOpen(PanelPopupType type) { return PanelManager::Instance->ReachPopupPanel(type)->IsOpen(); }
  static bool IsOpen(PanelType type) { return PanelManager::Instance->ReachPanel(type)->IsOpen(); }
  static int ShownCoins() { return std::stoi(HeaderCoinManager::Instance->coinText->Text()); }

  void Tap(std::string_view name) { ASSERT_TRUE(phone.Tap(Named(name), 10)) << name; }
  void TapText(const std::string& key) { ASSERT_TRUE(phone.TapText(key, 15)) << key; }

  void TapClose(PanelPopupType type) {
    ASSERT_TRUE(phone.Tap(PanelManager::Instance->ReachPopupPanel(type)->Object()->Find("Close")));
    ASSERT_TRUE(phone.WaitUntil([&] { return !IsOpen(type); }, 2));
  }

  void WatchAd() {
    ASSERT_TRUE(phone.WaitUntil([] { return static_cast<bool>(Sight::Shown<HouseAd>()); }, 3));
    ASSERT_TRUE(phone.WaitUntil([] { return !Sight::Shown<HouseAd>(); }));
    phone.Advance(1);
  }
};
