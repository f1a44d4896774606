/*
 * Routes the store's answers to the registered buttons by product id. InitiatePurchase records the
 * purchasing button, which narrows ButtonsFor to that button until EndPurchase clears it and
 * unblocks the screen. A purchase that finds no button waits in held_, which a button empties for
 * its own product shortly after its Init succeeds. Access to the store goes through
 * StoreController, which stays null until OnInitialized has set initializationComplete.
 */
#include "game/services/store/VaskIAPStoreListener.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/services/store/Catalogue.h"
#include "game/services/store/PurchaseManager.h"
#include "game/services/store/VaskIAPButton.h"

VaskIAPStoreListener& VaskIAPStoreListener::Instance() { return PerRun<VaskIAPStoreListener>(); }

VaskIAPStoreListener::VaskIAPStoreListener() : catalog_(LoadCatalogue()) {
  Log::Info("VaskIAPStoreListener => Initializing the purchase service");
  // The store gets a copy of the catalogue; the listener keeps its own, so HasProductInCatalog can
  // answer before the store is ready.
  Service<AppStore>().Initialize(catalog_, this);
}

void VaskIAPStoreListener::OnInitialized() {
  Log::Info("IAP Init successful.");
  // This must come before the loop: UpdateText needs GetProduct, which finds nothing while the
  // flag is false.
  initializationComplete = true;
  // The loop runs over a copy, so a button that is added or removed meanwhile does not upset it.
  for (const Ref<VaskIAPButton>& button : std::vector(buttons_)) {
    if (!button) continue;
    button->PrepareConsumableData();
    button->UpdateText();
  }
}

void VaskIAPStoreListener::OnInitializeFailed(StoreFailure reason) {
  Log::Error("Purchasing failed to initialize. Reason: {}", EnumName(reason));
}

void VaskIAPStoreListener::AddButton(Ref<VaskIAPButton> button) {
  // Init may register the same button many times. A second entry would hand it the same
  // non-consumable purchase twice.
  if (std::ranges::find(buttons_, button) == buttons_.end()) buttons_.push_back(std::move(button));
}

void VaskIAPStoreListener::RemoveButton(const Ref<VaskIAPButton>& button) {
  // Entries whose button is gone are dropped along the way.
  std::erase_if(buttons_, [&](const Ref<VaskIAPButton>& each) { return !each || each == button; });
}

Ref<VaskIAPButton> VaskIAPStoreListener::GetButton(const std::string& id) const {
  const auto found = std::ranges::find_if(buttons_, [&](const auto& each) { return each && each->productId == id; });
  return found == buttons_.end() ? nullptr : *found;
}

bool VaskIAPStoreListener::HasProductInCatalog(const std::string& id) const {
  return std::ranges::find(catalog_, id, &ProductDefinition::id) != catalog_.end();
}

std::optional<Product> VaskIAPStoreListener::GetProduct(const std::string& id) const {
  auto product = StoreController() ? StoreController()->FindProduct(id) : std::nullopt;
  if (!product) Log::Error("VaskIAPStoreListener attempted to get unknown product {}", id);
  return product;
}

AppStore* VaskIAPStoreListener::StoreController() const {
  return initializationComplete ? &Service<AppStore>() : nullptr;
}

void VaskIAPStoreListener::InitiatePurchase(const std::string& productId, Ref<VaskIAPButton> purchaser) {
  if (purchaserButton) {
    Log::Warning("A purchase from {} is not finished yet.", purchaserButton->Object()->name);
    return PurchaseManager::SetBlocked(false);
  }
  // Set before the request, which may be answered at once: ButtonsFor and EndPurchase both read
  // it.
  purchaserButton = std::move(purchaser);
  if (StoreController()) return StoreController()->InitiatePurchase(productId);

  Log::Info("Purchase failed because Purchasing was not initialized correctly");
  for (const auto& button : ButtonsFor(productId)) {
    button->OnPurchaseFailed(std::nullopt, PurchaseFailure::StoreUnavailable);
  }
  EndPurchase(productId);
}

void VaskIAPStoreListener::ProcessPurchase(const Product& purchase) {
  const std::string& id = purchase.definition.id;
  auto buttons = ButtonsFor(id);
  if (buttons.empty()) {
    Log::Error("Purchase of {} was not processed by any active button; it is held until one is ready", id);
    // The transaction id keeps a purchase that is offered again from being held twice, while two
    // separate purchases of one product are both kept.
    if (std::ranges::count(held_, purchase.transactionId, &Product::transactionId) == 0) held_.push_back(purchase);
  } else if (purchase.definition.type == ProductType::Consumable) {
    // Only the first registered button delivers a consumable, so three buttons for one product do
    // not each grant it. A non-consumable reaches them all, since each has to disable itself.
    buttons.resize(1);
  }

  for (const auto& button : buttons) Guarded([&] { button->ProcessPurchase(purchase); });
  EndPurchase(id);
}

void VaskIAPStoreListener::DeliverHeldPurchases(VaskIAPButton& button) {
  // The copy keeps the loop and its purchase valid while held_ shrinks.
  for (const Product& purchase : std::vector(held_)) {
    if (purchase.definition.id != button.productId) continue;
    // Taken out before delivery, so that a nested call does not find the same purchase again.
    std::erase_if(held_, [&](const Product& each) { return each.transactionId == purchase.transactionId; });
    button.ProcessPurchase(purchase);
  }
}

bool VaskIAPStoreListener::HoldsPurchaseOf(const std::string& productId) const {
  return std::ranges::any_of(held_, [&](const Product& each) { return each.definition.id == productId; });
}

void VaskIAPStoreListener::OnPurchaseFailed(const Product& product, PurchaseFailure reason) {
  const std::string& id = product.definition.id;
  const auto buttons = ButtonsFor(id);
  if (buttons.empty()) Log::Error("The failed purchase of {} was not handled by any active button", id);
  // Unlike a consumable's delivery, a failure goes to every button that ButtonsFor finds, whatever
  // the product's type.
  for (const auto& button : buttons) button->OnPurchaseFailed(product, reason);
  EndPurchase(id);
}

// While a purchase runs, only its own button takes part.
std::vector<Ref<VaskIAPButton>> VaskIAPStoreListener::ButtonsFor(const std::string& productId) const {
  std::vector<Ref<VaskIAPButton>> buttons;
  for (const auto& each : buttons_) {
    // If A and B sell the same product and A is buying, only A gets the answer. A purchase of
    // another product that arrives meanwhile matches no button, so ProcessPurchase holds it.
    if (each && each->productId == productId && (!purchaserButton || each == purchaserButton)) buttons.push_back(each);
  }
  return buttons;
}

// An old purchase that turns up does not end the one that is running.
void VaskIAPStoreListener::EndPurchase(const std::string& productId) {
  // With a purchase of X running, an answer for Y leaves both the purchaser and the blocker alone.
  // With none running, any answer unblocks the screen.
  if (purchaserButton && purchaserButton->productId != productId) return;
  purchaserButton = nullptr;
  PurchaseManager::SetBlocked(false);
}
