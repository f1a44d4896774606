/*
 * A constant table with one row for each helper answers the stores' questions. Of finds the row by
 * its ConsumeType; the row's helper type then chooses between the power-up and the support source,
 * and its index or price entry picks the item there. A new helper needs a row here, or Of throws
 * for it.
 */
#include "game/meta/helpers/HelperKind.h"

#include <array>

#include "engine/core/EnumNames.h"
#include "game/foundation/catalogues/SpriteManager.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/playerdata/goods/Inventory.h"
#include "game/playerdata/remote/RemoteManager.h"

namespace {

using enum ConsumeType;
using enum HelperType;

// The remote list of supports has the joker first.
constexpr std::array<HelperKind, 5> kHelpers{{
    {powerup_mouth, PowerUp, 0, 0, ItemType::PUMouth, AdRewardType::PUMouth, &AdRewardValues::powerUpMouth},
    {powerup_pan, PowerUp, 1, 1, ItemType::PUPan, AdRewardType::PUPan, &AdRewardValues::powerUpPan},
    {powerup_hat, PowerUp, 2, 2, ItemType::PUHat, AdRewardType::PUHat, &AdRewardValues::powerUpHat},
    {support_bomb, Support, 0, 1, ItemType::SBomb, AdRewardType::SBomb, &AdRewardValues::supportBomb},
    {support_joker, Support, 1, 0, ItemType::SJoker, AdRewardType::SJoker, &AdRewardValues::supportJoker},
}};

}  // namespace

// The reference points into the constant table, so callers may keep it as long as they like.
const HelperKind& HelperKind::Of(ConsumeType consumeType) {
  for (const HelperKind& kind : kHelpers) {
    if (kind.consumeType == consumeType) return kind;
  }
  ThrowOutOfRange("consumeType", consumeType);
}

// Index 1 is the pan for PowerUp and the joker for Support, so each type has an event of its own
// to keep them apart.
void HelperKind::AnnouncePurchase(HelperType helperType, int index) {
  if (helperType == PowerUp) VaskEventManager::TriggerEvent(events::kPreparePowerUpPurchaseComplete, index);
  if (helperType == Support) VaskEventManager::TriggerEvent(events::kSupportPurchaseComplete, index);
}

int HelperKind::Owned() const {
  // The casts rely on the table's indices matching the values of the two enums.
  return helperType == PowerUp ? Inventory::GetPowerUpAmount(static_cast<PowerUpType>(index))
                               : Inventory::GetSupportAmount(static_cast<SupportType>(index));
}

Sprite HelperKind::Picture() const {
  const SpriteData& sprites = SpriteManager::Instance->GetSpriteFromData();
  return helperType == PowerUp ? sprites.GetPowerUpGeneralSprite(static_cast<PowerUpType>(index))
                               : sprites.GetSupportGeneralSprite(static_cast<SupportType>(index));
}

std::optional<UsableData> HelperKind::CoinOffer() const {
  const RemoteManager& remote = *RemoteManager::Instance;
  const std::vector<UsableData>& offers = helperType == PowerUp ? remote.PowerUpData : remote.SupportData;
  // The bomb has index 0 but price entry 1. If the remote support list holds a single offer, the
  // joker gets it and the bomb has none.
  return priceEntry < offers.size() ? std::optional(offers[priceEntry]) : std::nullopt;
}
