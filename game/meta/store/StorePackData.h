#pragma once

#include <string>
#include <vector>

#include "game/data/BoardTypes.h"
#include "game/playerdata/goods/ConsumeData.h"

enum class StorePackType { Bundle, Single };
enum class PurchasableType { PowerUp, Booster, Heart, Coin };
enum class BoosterTimeType { Second, Minute, Hour };

// The entry of the string tables that writes a count of this unit, with the count as "{count}": "3h" in English.
const char* TimeAmountKey(BoosterTimeType unit);

// One thing that a pack's card shows.
struct StorePackContent {
  // Whether this is where the card shows goods of that kind.
  bool Shows(ConsumeType goods) const;

  PurchasableType purchasableType = PurchasableType::Coin;
  PowerUpType powerUpType = PowerUpType::Mouth;
  BoosterType boosterType = BoosterType::InfiniteHeart;
  BoosterTimeType boosterTimeType = BoosterTimeType::Hour;
  int amount = 0;
};

// A pack as the store shows it. What it really grants is its product's goods, which it only mirrors.
struct StorePack {
  const char* ProductId() const;
  // Takes one line of its own product's goods. Goods without a place on the card are left unshown.
  void UpdateContent(const ConsumeData& consumeData, const std::string& productId);

  StorePackType storePackType = StorePackType::Bundle;
  StoreBundleType storeBundleType = StoreBundleType::Dumo;
  std::vector<StorePackContent> storePackContents;
};

// The packs of content/tables/store_packs.json, in display order. Their amounts start as the catalogue's, and what the
// store reports stays for the run.
struct StorePackData {
  static StorePackData& Get();
  StorePackData();

  std::vector<StorePack> storePacks;
};
