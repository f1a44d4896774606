/*
 * Builds the packs' card data from a JSON table and takes the amounts from the product catalogue.
 * The constructor turns each table entry into a pack, then hands it the payouts of the whole
 * catalogue, and UpdateContent picks out those of the pack's own product. Later reports go through
 * the same method, so they overwrite the catalogue's amounts in place.
 */
#include "game/meta/store/StorePackData.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/storage/Content.h"
#include "game/services/store/Catalogue.h"

namespace {

StorePackContent ReadContent(const DataNode& name) {
  // The order of the tests matters: a name that is neither "Coin" nor a power-up is read as a
  // booster. The unit is not set here, so it stays at Hour, which Shows requires of a booster.
  if (name.Text() == "Coin") return {PurchasableType::Coin};
  if (const auto powerUp = ParseEnum<PowerUpType>(name.Text())) return {PurchasableType::PowerUp, *powerUp};
  return {.purchasableType = PurchasableType::Booster, .boosterType = name.Enum<BoosterType>()};
}

}  // namespace

const char* TimeAmountKey(BoosterTimeType unit) {
  return std::array{"Time_Seconds", "Time_Minutes", "Time_Hours"}.at(Index(unit));
}

bool StorePackContent::Shows(ConsumeType goods) const {
  using enum ConsumeType;
  switch (purchasableType) {
    case PurchasableType::Coin:
      return goods == coin;
    case PurchasableType::PowerUp:
      // Indexed by PowerUpType, so the entries must keep that enum's order; an index past the
      // third makes at() throw.
      return goods == std::array{powerup_mouth, powerup_pan, powerup_hat}.at(Index(powerUpType));
    case PurchasableType::Booster:
      // Goods counted in hours are the match for a booster. Any booster other than InfiniteHeart
      // stands for tipbox_p3_h.
      return boosterTimeType == BoosterTimeType::Hour &&
             goods == (boosterType == BoosterType::InfiniteHeart ? heart_h : tipbox_p3_h);
    default:
      return false;
  }
}

const char* StorePack::ProductId() const {
  return std::array{"PACK_DUMO", "PACK_APPETIZE", "PACK_SUPER", "PACK_SATIATING"}.at(Index(storeBundleType));
}

void StorePack::UpdateContent(const ConsumeData& consumeData, const std::string& productId) {
  if (productId != ProductId()) return;
  const auto content =
      std::ranges::find_if(storePackContents, [&](auto& each) { return each.Shows(consumeData.type); });
  // The quantity replaces the old one and is not added to it: lines of 3 and then 5 of the same
  // goods leave 5.
  if (content != storePackContents.end()) content->amount = consumeData.quantity;
}

StorePackData& StorePackData::Get() { return PerRun<StorePackData>(); }

StorePackData::StorePackData() {
  const std::vector<ProductDefinition> catalogue = LoadCatalogue();
  for (const DataNode& entry : Content::Load("tables/store_packs.json").Items()) {
    StorePack pack{.storeBundleType = entry["bundle"].Enum<StoreBundleType>()};
    for (const DataNode& name : entry["contents"].Items()) pack.storePackContents.push_back(ReadContent(name));
    for (const ProductDefinition& product : catalogue) {
      for (const Payout& payout : product.payouts) {
        // Rounded because a cast would cut 2.9999 down to 2 where 3 is meant.
        pack.UpdateContent({payout.subtype, static_cast<int>(std::lround(payout.quantity))}, product.id);
      }
    }
    storePacks.push_back(std::move(pack));
  }
}
