// Everything that sells, and the phone's own views.

#include "engine/storage/Prefs.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/playerdata/goods/Inventory.h"
#include "game/playerdata/goods/Wallet.h"
#include "scenes/phone/PhoneViews.h"
#include "tools/playtest/commands/screens/Scripts.h"

namespace {

using Popup = PanelPopupType;

void Page(Tour& tour) {
  tour.OpenMenu(16);
  tour.Tap("Tab Shop");
  tour.ShotsDownTheList("shelves");
}

void Offline(Tour& tour) {
  // The phone has to be offline before the game starts, or the store could already have fetched
  // its prices.
  tour.phone.services.offline = true;
  tour.OpenMenu(16);
  tour.Tap("Tab Shop");
  tour.Shot("no-prices", "Store_Title");
}

void Purchase(Tour& tour) {
  tour.OpenMenu(16);
  tour.Tap("Tab Shop");
  // Stalls the purchases alone and leaves the rest of the store working. It must come before the
  // tap, so that the waiting panel stays up until the fault is lifted.
  tour.phone.Services().SetFault(SandboxService::Store, Fault::Stall, "purchase");
  tour.Tap("Buy PACK_DUMO");
  tour.Shot("waiting", "Purchase_Waiting");
  tour.phone.Services().SetFault(SandboxService::Store, Fault::None);
  tour.Shot("sheet", "Sheet_NoCharge");
  tour.TapText("Sheet_Buy");
  tour.Shot("pack", PanelType::StorePurchaseComplete);
  for (const std::string product : {"C_PACK_T10", "TIP_BOX_2", "REMOVE_ADS_ALL"}) {
    tour.TapText("Purchase_Continue");
    // Asks the phone and not the tour, because the tour throws when the text never shows. Here a
    // second without it just means that no trophy was earned.
    tour.phone.TapText("Trophy_Collect", 1);  // shopping earns one now and then
    tour.Tap("Buy " + product);
    tour.TapText("Sheet_Buy");
    tour.Shot(product, PanelType::StorePurchaseComplete);
  }
  tour.TapText("Purchase_Continue");
  tour.phone.TapText("Trophy_Collect", 1);
  tour.Shot("owned");
}

// The figures of the thank-you panels that the purchase script leaves out, each as it comes in and once it moves.
void Thanks(Tour& tour) {
  tour.OpenMenu(16);
  tour.Tap("Tab Shop");
  for (const std::string product : {"PACK_APPETIZE", "TIP_BOX_1", "TIP_BOX_3", "C_PACK_T1"}) {
    tour.Tap("Buy " + product);
    tour.TapText("Sheet_Buy");
    tour.Shot(product, PanelType::StorePurchaseComplete);
    // Another 1.2 seconds on, with the same panel still open.
    tour.Shot(product + "-later");
    tour.TapText("Purchase_Continue");
    tour.phone.TapText("Trophy_Collect", 1);
  }
}

void Offer(Tour& tour) {
  tour.phone.Start();
  // A new phone counts as a first play, which goes to the tutorial. Clearing the mark while the
  // game loads lets it go on to the menu and its offer.
  Prefs::SetInt(PlayerPrefKey::IS_IT_FIRST_PLAY, 0);
  tour.Shot("valentine", Popup::ValentinesOffer);
}

// Neither comes when a script wants it, so the phone is asked for them directly.
void RareViews(Tour& tour) {
  tour.OpenMenu(3);
  // Kept until the end of the walk, as the pictures are of what it shows.
  PhoneViews views;
  // An empty list of scores brings up the text for having none.
  views.ShowLeaderboard({});
  tour.Shot("empty-leaderboard", "Sheet_NoScores");
  views.ShowAd(AdType::Interstitial, 5, {});
  tour.Shot("ad-break", "Ad_EndsIn");
}

void Supports(Tour& tour) {
  tour.OpenMenu(11);
  // Takes away as many as there are, so that the bomb stands at zero and its button leads to the
  // store.
  Inventory::SupportAmountAdd(SupportType::Bomb, -Inventory::GetSupportAmount(SupportType::Bomb));
  tour.TapText("Map_Play");
  tour.Shot("used-up", Popup::LevelSelect);
  tour.Tap("Support Bomb");
  tour.Shot("store", Popup::SupportStore);
  tour.Tap("Helper Bomb", "BuyWithCoin");
  tour.Shot("confirm", Popup::HelperBuyPopup);
  // Lowered only once the question is open, so that the purchase gets as far as its confirmation
  // and then falls short.
  Wallet::SetCoin(35);
  tour.Tap("Confirm");
  // ShotsDownTheList takes whatever list lies under the middle of the screen, so the coin store
  // has to be open by then.
  tour.Await(Popup::InGameStore);
  tour.ShotsDownTheList("short-of-coins");
}

}  // namespace

Scripts ShopScripts() {
  return {{"shop-page", Page},   {"shop-offline", Offline},   {"shop-purchase", Purchase}, {"shop-thanks", Thanks},
          {"shop-offer", Offer}, {"shop-supports", Supports}, {"phone", RareViews}};
}
