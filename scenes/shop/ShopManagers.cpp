/*
 * Sets up the shop in two calls: one gives the tip box and the offer managers objects of their
 * own, and the other puts the shared store managers on the root itself before building the four
 * popups.
 */
#include "game/meta/store/IAPProductsLocalizeName.h"
#include "game/meta/store/LimitedTimeOffer.h"
#include "game/meta/store/NonConsumableCheckerManager.h"
#include "game/meta/store/StorePackManager.h"
#include "game/meta/tipbox/TipBoxManager.h"
#include "scenes/shop/ShopPieces.h"
#include "scenes/shop/ShopScreens.h"

void BuildShopManagers(const Node& root) {
  root->AddChild("TipBoxManager")->Add<TipBoxManager>();
  root->AddChild("LimitedTimeOffer")->Add<LimitedTimeOffer>();
}

void BuildShopPopups(const Node& root) {
  root->Add<StorePackManager>();
  root->Add<NonConsumableCheckerManager>();
  root->Add<IAPProductsLocalizeName>();
  shop::BuildSupportStore(root);
  shop::BuildHelperConfirmation(root);
  shop::BuildInGameStore(root);
  shop::BuildPurchaseComplete(root);
}
