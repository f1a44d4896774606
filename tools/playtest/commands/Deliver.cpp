#include <iostream>

#include "engine/core/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/ScreenTypes.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/foundation/shell/CanvasPurchaseBlocker.h"
#include "game/meta/wheel/LuckySpin.h"
#include "game/playerdata/hearts/HeartController.h"
#include "game/playerdata/hearts/HeartManager.h"
#include "game/playerdata/hearts/HeartPanel.h"
#include "game/playerdata/save/DataManager.h"
#include "tools/playtest/commands/Commands.h"
#include "tools/playtest/phone/Phone.h"
#include "tools/playtest/phone/Shortcuts.h"
#include "tools/playtest/phone/Sight.h"
#include "tools/playtest/players/Menus.h"

namespace {

constexpr float kMostSeconds = 30;

// The store has nothing pending, and the record holds every one-time product that the player owns.
bool IsDelivered(Phone& phone) {
  const auto& blocker = CanvasPurchaseBlocker::Instance;
  if (!blocker || Sight::IsShown(blocker->Object())) return false;
  return std::ranges::all_of(phone.Services().Ledger(), [](const LedgerEntry& entry) {
    if (entry.state == PurchaseState::Pending) return false;
    return entry.state != PurchaseState::Owned || std::ranges::count(DataManager::Record().iap, entry.productId) > 0;
  });
}

bool PressRestore(Phone& phone) {
  const Node tab = Scenes::Root()->Find("Tab " + EnumName(MainMenuButtonType::Shop));
  return Menus::GoToMap(phone) && phone.Tap(tab) && phone.TapText("Store_Restore", kMostSeconds);
}

// Spins the wheel if the day's spin is still to be had, and waits for its prize.
bool SpinTheWheel(Phone& phone) {
  if (!Menus::GoToMap(phone) || !phone.Tap(Scenes::Root()->Find("Button LuckySpin"), kMostSeconds)) return false;
  if (Scenes::Find<LuckySpin>()->MyTimer.IsActive()) return true;
  const auto isWon = [] { return PanelManager::Instance->ReachPopupPanel(PanelPopupType::LuckySpinWon)->IsOpen(); };
  return phone.TapText("Wheel_Spin", kMostSeconds) && phone.WaitUntil(isWon, kMostSeconds);
}

// Refills the hearts with coins, if they are not full.
bool BuyHearts(Phone& phone) {
  const auto isFull = [] { return HeartManager::Instance->IsMax(); };
  if (!Menus::GoToMap(phone) || isFull()) return Menus::GoToMap(phone);
  return phone.Tap(Scenes::Find<HeartController>()->heartButton->Object(), kMostSeconds) &&
         phone.Tap(Scenes::Find<HeartPanel>()->priceText->Object(), kMostSeconds) &&
         phone.WaitUntil(isFull, kMostSeconds);
}

}  // namespace

int DeliverPurchases(const DeliverOptions& options) {
  Phone phone;
  phone.config.dataFolder = options.folder / "data";
  phone.services.servicesFolder = options.folder / "services";
  phone.services.account = options.account;
  // As on a real phone, so that a kill leaves the files as it would leave them there.
  phone.config.syncToDisk = true;
  phone.frameSeconds = 1.0f / 20;
  try {
    phone.Start();
    Shortcuts::WaitForScene(phone, "MainMenu");
    if (options.restore && !PressRestore(phone)) throw std::runtime_error("could not restore " + Menus::Describe());
    if (options.spin && !SpinTheWheel(phone)) throw std::runtime_error("could not spin " + Menus::Describe());
    if (options.buyHearts && !BuyHearts(phone)) throw std::runtime_error("could not buy hearts " + Menus::Describe());
    if (!phone.WaitUntil([&] { return IsDelivered(phone); }, kMostSeconds)) {
      throw std::runtime_error("the purchases were not delivered");
    }
  } catch (const std::exception& error) {
    std::cerr << "playtest deliver: " << error.what() << '\n';
    return 1;
  }
  for (const std::string& exception : phone.Exceptions()) std::cerr << "playtest deliver: " << exception << '\n';
  return phone.Exceptions().empty() ? 0 : 1;
}
