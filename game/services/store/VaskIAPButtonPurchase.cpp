// Buying and restoring: from the player's press to the store's answer.

#include "engine/core/EnumNames.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/services/FlagText.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/store/PurchaseManager.h"
#include "game/services/store/Receipt.h"
#include "game/services/store/VaskIAPButton.h"
#include "game/services/store/VaskIAPStoreListener.h"
#include "platform/PushNotifications.h"

void VaskIAPButton::PurchaseProduct() {
  if (buttonType == ButtonType::Restore) return;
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

PurchaseHandling VaskIAPButton::ProcessPurchase(const Product& purchase) {
  if (!initCompleted) Log::Info("INIT NOT COMPLETED!");
  Log::Info("VaskIAPButton => ProcessPurchase {}", purchase.definition.id);
  ProcessIAP(purchase);
  return consumePurchase ? PurchaseHandling::Complete : PurchaseHandling::Pending;
}

void VaskIAPButton::ProcessIAP(const Product& product) {
  const ProductType type = product.definition.type;
  // A store offers a purchase again until it hears of it. One delivered before is only confirmed: its report and what
  // the screen counts for it came with its delivery.
  const bool isDelivered = PurchaseManager::IsDelivered(product);
  if (onPurchaseComplete.HasListeners() && !fireWithPurchaseManager) {
    onPurchaseComplete.Emit(*this);
  } else if (autoFirePurchaseManager) {
    // PurchaseManager tells the store itself, once the goods are on disk.
    if (type != ProductType::Subscription) consumePurchase = false;
    if (type == ProductType::NonConsumable) PurchaseManager::Instance->CheckNonConsumablePurchase(*this, product);
    if (type == ProductType::Consumable) PurchaseManager::Instance->CheckConsumablePurchase(*this, product);
    if (!isDelivered) onPurchaseComplete.Emit(*this);
  }

  if (type != ProductType::Subscription) SetInteractable(type == ProductType::Consumable);
  if (!isDelivered && Object()->IsActive()) Report(product);
}

void VaskIAPButton::Report(const Product& product) {
  const auto receipt = Receipt::Parse(product.receipt);
  if (const auto payload = receipt ? PayloadAndroid::Parse(receipt->Payload) : std::nullopt) {
    AnalyticsManager::Instance->IAPEvent(product, payload->json, payload->signature);
  } else {
    Log::Warning("VaskIAPButton => Cannot read the receipt of {}", product.definition.id);
  }
  Service<PushNotifications>().SendTag("PurchasedUser", "true");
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
