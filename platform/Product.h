#pragma once

#include <string>
#include <vector>

enum class ProductType { Consumable, NonConsumable, Subscription };

// One line of a product's goods; the subtype names their kind.
struct Payout {
  std::string subtype;
  double quantity = 0;
};

// A product as the game's catalogue describes it.
struct ProductDefinition {
  std::string id, storeSpecificId;
  ProductType type = ProductType::Consumable;
  std::vector<Payout> payouts;

  // Its listing in the store: the key of its name, a sprite's name and the price in US dollars.
  std::string titleKey, picture;
  double listPrice = 0;
};

// A product as the store offers it to this player.
struct Product {
  ProductDefinition definition;
  std::string localizedPriceString, isoCurrencyCode;
  double localizedPrice = 0;

  // Set on a product that is handed over as a purchase.
  std::string transactionId, receipt;
};

enum class PurchaseFailure { StoreUnavailable, UnknownProduct, Cancelled };
