#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "platform/Product.h"

enum class StoreFailure { StoreUnavailable, NothingToSell };

// The game's side of the app store.
class StoreListener : public Tracked {
 public:
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(StoreFailure reason) = 0;
  // The purchase stays pending with the store, which offers it again at each start, until the game confirms it.
  virtual void ProcessPurchase(const Product& purchase) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailure reason) = 0;
};

// The app store's in-app purchase service.
class AppStore {
 public:
  virtual ~AppStore() = default;

  // After OnInitialized, the listener is offered every purchase that was left pending.
  virtual void Initialize(std::vector<ProductDefinition> catalogue, Ref<StoreListener> listener) = 0;
  // None for a product that the store does not list.
  virtual std::optional<Product> FindProduct(const std::string& id) const = 0;

  // Ends in the listener's ProcessPurchase or OnPurchaseFailed.
  virtual void InitiatePurchase(const std::string& id) = 0;
  // Answers whether the store heard of it. One that it did not is offered again at the next start.
  virtual bool ConfirmPendingPurchase(const Product& purchase) = 0;

  // Brings IsOwned up to date with the player's account.
  virtual void RestoreTransactions(Callback<bool> onRestored) = 0;
  virtual bool IsOwned(const std::string& id) const = 0;
};
