#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/AppStore.h"

class VaskIAPButton;

// The game's one listener to the app store. It starts the store with the catalogue, lets one purchase run at a time,
// and hands each answer to the buttons that sell the product. A purchase that finds no button is held for the first
// one that becomes ready.
class VaskIAPStoreListener : public StoreListener {
 public:
  // The first use starts the store.
  static VaskIAPStoreListener& Instance();
  VaskIAPStoreListener();

  void AddButton(Ref<VaskIAPButton> button);
  void RemoveButton(const Ref<VaskIAPButton>& button);
  Ref<VaskIAPButton> GetButton(const std::string& id) const;

  const std::vector<ProductDefinition>& Catalog() const { return catalog_; }
  bool HasProductInCatalog(const std::string& id) const;
  // Logs an error and answers none before the store is ready, and for a product that it does not list.
  std::optional<Product> GetProduct(const std::string& id) const;
  // Null until the store is ready.
  AppStore* StoreController() const;
  // Where a restore is asked for, which with this store is the controller itself.
  AppStore* ExtensionProvider() const { return StoreController(); }

  void InitiatePurchase(const std::string& productId, Ref<VaskIAPButton> purchaser);
  void DeliverHeldPurchases(VaskIAPButton& button);
  bool HoldsPurchaseOf(const std::string& productId) const;

  void OnInitialized() override;
  void OnInitializeFailed(StoreFailure reason) override;
  void ProcessPurchase(const Product& purchase) override;
  void OnPurchaseFailed(const Product& product, PurchaseFailure reason) override;

  bool initializationComplete = false;
  // The button whose purchase is running.
  Ref<VaskIAPButton> purchaserButton;

 private:
  std::vector<Ref<VaskIAPButton>> ButtonsFor(const std::string& productId) const;
  void EndPurchase(const std::string& productId);

  std::vector<ProductDefinition> catalog_;
  std::vector<Ref<VaskIAPButton>> buttons_;
  std::vector<Product> held_;
};
