/*
 * Turns one line of goods into actual grants. Consume picks the case by type and passes the
 * quantity to the wallet, the inventory, the tip boxes or the hearts. The Grant overloads pair an
 * inventory change with its analytics entry, while coins and heart counts go to managers that
 * report for themselves.
 */
#include "game/playerdata/goods/ConsumeData.h"

#include "engine/core/EnumNames.h"
#include "game/meta/tipbox/TipBoxManager.h"
#include "game/playerdata/goods/Inventory.h"
#include "game/playerdata/goods/Wallet.h"
#include "game/playerdata/hearts/HeartManager.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace {

// The inventory stores and saves the count before the grant is reported with its source.
void Grant(PowerUpType type, int quantity, ItemType source) {
  Inventory::PowerUpAmountAdd(type, quantity);
  AnalyticsManager::Instance->AddPowerup(type, quantity, source);
}

void Grant(SupportType type, int quantity, ItemType source) {
  Inventory::SupportAmountAdd(type, quantity);
  AnalyticsManager::Instance->AddSupport(type, quantity, source);
}

// Takes a time span, so the hour and minute kinds share it. The source is not passed on for tip
// boxes.
void Grant(TipBoxType type, TimeSpan time) { TipBoxManager::Instance->UnlockFreeTipBox(type, time); }

}  // namespace

// The fallback changes the kind but keeps the amount, so an unknown name with 50 becomes 50 coins.
ConsumeData::ConsumeData(std::string_view name, int amount)
    : ConsumeData(ParseEnum<ConsumeType>(name).value_or(ConsumeType::coin), amount) {}

bool ConsumeData::Consume(ItemType source, int percentage) const {
  using enum ConsumeType;
  // The quantity is prepared in both units and the case picks one: 2 means two hours for heart_h
  // but two minutes for heart_m.
  const std::chrono::hours hours(quantity);
  const std::chrono::minutes minutes(quantity);

  // clang-format off
  switch (type) {
    case coin:          Wallet::AddCoin(quantity, source, percentage); break;
    case powerup_mouth: Grant(PowerUpType::Mouth, quantity, source); break;
    case powerup_pan:   Grant(PowerUpType::Pan, quantity, source); break;
    case powerup_hat:   Grant(PowerUpType::MagicHat, quantity, source); break;
    case support_bomb:  Grant(SupportType::Bomb, quantity, source); break;
    case support_joker: Grant(SupportType::Joker, quantity, source); break;
    case tipbox_p1_h:   Grant(TipBoxType::Small, hours); break;
    case tipbox_p2_h:   Grant(TipBoxType::Medium, hours); break;
    case tipbox_p3_h:   Grant(TipBoxType::Large, hours); break;
    case tipbox_p1_m:   Grant(TipBoxType::Small, minutes); break;
    case tipbox_p2_m:   Grant(TipBoxType::Medium, minutes); break;
    case tipbox_p3_m:   Grant(TipBoxType::Large, minutes); break;
    case heart:         HeartManager::Instance->IncreaseHeartAmount(quantity, source); break;
    case heart_h:       HeartManager::Instance->UnlockInfiniteHeart(hours); break;
    case heart_m:       HeartManager::Instance->UnlockInfiniteHeart(minutes); break;
    // Reached by kinds without a case above. The comparison relies on enumerators numbered from
    // zero without gaps.
    default:            return Index(type) < EnumValues<ConsumeType>().size();
  }
  // clang-format on
  return true;
}
