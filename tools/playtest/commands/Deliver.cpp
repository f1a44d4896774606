#include <fstream>
#include <iostream>

#include "engine/core/EnumNames.h"
#include "engine/storage/Prefs.h"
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
// Failed writes are tried again up to a minute apart, so a few of them in a row hold a delivery for over a minute.
constexpr float kMostSecondsToDeliver = 150;

// The store has nothing pending, the record holds every one-time product that the player owns, the files hold the
// record and the preferences, and the cloud, where it can be reached, has taken what the record did.
bool IsDelivered(Phone& phone) {
  const auto& blocker = CanvasPurchaseBlocker::Instance;
  if (!blocker || Sight::IsShown(blocker->Object())) return false;
  if (DataManager::Instance->IsBehind() || !Prefs::IsWritten()) return false;
  if (!phone.services.offline && !DataManager::Instance->IsSent()) return false;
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

// Buys the product on the store page, and closes what its delivery opens.
bool Buy(Phone& phone, const std::string& id) {
  if (!Menus::GoToMap(phone) || !phone.Tap(Scenes::Root()->Find("Tab " + EnumName(MainMenuButtonType::Shop)))) {
    return false;
  }
  if (!phone.Tap(Scenes::Root()->Find("Buy " + id), kMostSeconds) || !phone.TapText("Sheet_Buy", kMostSeconds)) {
    return false;
  }
  phone.TapText("Purchase_Continue", kMostSeconds);
  phone.TapText("Trophy_Collect", 1);  // shopping earns one now and then
  return true;
}

// What went wrong on the way, for whoever reads why a start ended as it did; or all that happened.
void TellLog(const Phone& phone, bool everything) {
  for (const Log::Line& line : phone.LogLines()) {
    if (everything || line.level == Log::Level::Warning || line.level == Log::Level::Error) {
      std::cerr << line.text << '\n';
    }
  }
}

// One run of the game, from its start to all delivered.
void PlayOnce(Phone& phone, const DeliverOptions& options) {
  if (options.cloudRefuses) phone.Services().SetFault(SandboxService::Database, Fault::Fail);
  Shortcuts::WaitForScene(phone, "MainMenu");
  if (options.restore && !PressRestore(phone)) throw std::runtime_error("could not restore " + Menus::Describe());
  if (options.spin && !SpinTheWheel(phone)) throw std::runtime_error("could not spin " + Menus::Describe());
  if (options.buyHearts && !BuyHearts(phone)) throw std::runtime_error("could not buy hearts " + Menus::Describe());
  for (const std::string& id : options.products) {
    if (!Buy(phone, id)) throw std::runtime_error("could not buy " + id + ' ' + Menus::Describe());
  }
  if (!phone.WaitUntil([&] { return IsDelivered(phone); }, kMostSecondsToDeliver)) {
    throw std::runtime_error("the purchases were not delivered");
  }
  phone.Advance(options.staySeconds);
}

}  // namespace

int DeliverPurchases(const DeliverOptions& options) {
  Phone phone;
  // The phone's folders are taken from its own data folder, so a relative one would be taken twice.
  const std::filesystem::path folder = std::filesystem::absolute(options.folder);
  phone.config.dataFolder = folder / "data";
  phone.services.servicesFolder = folder / "services";
  phone.services.account = options.account;
  phone.services.offline = options.offline;
  // As on a real phone, so that a kill leaves the files as it would leave them there.
  phone.config.syncToDisk = true;
  phone.frameSeconds = 1.0f / 20;
  try {
    for (int run = 0; run < options.runs; ++run) {
      phone.Start();
      // A step of its own in the kill tests' log of file steps: from here on the phone and its services are up.
      if (run == 0) std::ofstream(folder / "started") << "started\n";
      PlayOnce(phone, options);
    }
  } catch (const std::exception& error) {
    TellLog(phone, options.verbose);
    std::cerr << "playtest deliver: " << error.what() << '\n';
    return 1;
  }
  TellLog(phone, options.verbose);
  for (const std::string& exception : phone.Exceptions()) std::cerr << "playtest deliver: " << exception << '\n';
  return phone.Exceptions().empty() ? 0 : 1;
}
