// Buying and restoring: from the player's press to the store's answer.

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/playerdata/save/DataManager.h"
#include "game/services/FlagText.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/store/PurchaseManager.h"
#include "game/services/store/VaskIAPButton.h"
#include "game/services/store/VaskIAPStoreListener.h"

void VaskIAPButton::PurchaseProduct() {
  if (buttonType == ButtonType::Restore) return;
  // An offer sells once to the account, and the record may have heard since the screen opened that another phone
  // sold it. A purchase of it that the store has made already is still delivered.
  if (std::ranges::count(DataManager::Record().boughtOffers, productId) > 0) {
    return Log::Info("VaskIAPButton => {} is bought already", productId);
  }
  AnalyticsManager::Instance->Event("iap_clicked", productId);
  Log::Info("VaskIAPButton => Purchase {}", productId);
  if (initCompleted) return StartPurchase();
  Log::Info("Will consume after init completed");
  shouldConsumeAfterInit = true;
}

// The blocker opens first, for the request may end at once.
void VaskIAPButton::StartPurchase() {
  PurchaseManager::Instance->PurchaseIsStarting(*this);
  VaskIAPStoreListener::Instance().InitiatePurchase(productId, this);
}

void VaskIAPButton::ProcessPurchase(const Product& purchase) {
  if (!initCompleted) Log::Info("INIT NOT COMPLETED!");
  Log::Info("VaskIAPButton => ProcessPurchase {}", purchase.definition.id);
  ProcessIAP(purchase);
}

// PurchaseManager grants the purchase with what the screen counts for it, and tells the store once they are safe. The
// store is told of nothing else: a purchase that nobody grants stays pending, and is offered again.
void VaskIAPButton::ProcessIAP(const Product& product) {
  const ProductType type = product.definition.type;
  if (autoFirePurchaseManager && type != ProductType::Subscription) {
    if (type == ProductType::NonConsumable) PurchaseManager::Instance->CheckNonConsumablePurchase(*this, product);
    if (type == ProductType::Consumable) PurchaseManager::Instance->CheckConsumablePurchase(*this, product);
  } else if (autoFirePurchaseManager) {
    onPurchaseComplete.Emit(*this);
  }
  if (type != ProductType::Subscription) SetInteractable(type == ProductType::Consumable);
}

void VaskIAPButton::OnPurchaseFailed(const std::optional<Product>& product, PurchaseFailure reason) {
  Log::Info("VaskIAPButton => OnPurchaseFailed {}: {}", product ? product->definition.id : "none", EnumName(reason));
  if (onPurchaseFailed.HasListeners() && !fireWithPurchaseManager) {
    onPurchaseFailed.Emit(*this, reason);
  } else if (autoFirePurchaseManager) {
    PurchaseManager::Instance->PurchaseFailed(*this, reason);
    onPurchaseFailed.Emit(*this, reason);
  }
  SetInteractable(true);
}

void VaskIAPButton::Restore() {
  AppStore* store = VaskIAPStoreListener::Instance().ExtensionProvider();
  if (buttonType != ButtonType::Restore || !store) return;
  PurchaseManager::Instance->RestoreIsStarting();
  store->RestoreTransactions(Bind(this, &VaskIAPButton::OnTransactionsRestored));
}

void VaskIAPButton::OnTransactionsRestored(bool success) {
  Log::Info("Transactions restored: {}", FlagText(success));
  PurchaseManager::Instance->RestoreFinished(success);
}
