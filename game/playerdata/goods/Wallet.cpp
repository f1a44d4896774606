/*
 * Routes each balance change through SetCoin, which stores, saves and announces it; the add and
 * subtract calls then report to analytics.
 */
#include "game/playerdata/goods/Wallet.h"

#include "game/foundation/events/VaskEventManager.h"
#include "game/playerdata/SaturatedSum.h"
#include "game/playerdata/save/DataManager.h"
#include "game/services/analytics/AnalyticsManager.h"

int Wallet::Coin() { return DataManager::Record().coin; }

void Wallet::SetCoin(int value) {
  DataManager::Record().coin = value;
  DataManager::Instance->Save();
  VaskEventManager::TriggerEvent(events::kCoinUpdated, value);
}

void Wallet::AddCoin(int value, ItemType source, int percentage) {
  SetCoin(SaturatedSum(Coin(), value));
  AnalyticsManager::Instance->AddResource(value, source, percentage);
}

void Wallet::SubtractCoin(int value, ItemType source) {
  // Widened before the sign is flipped, because negating the lowest int would overflow.
  SetCoin(SaturatedSum(Coin(), -int64_t{value}));
  AnalyticsManager::Instance->SubtractResource(value, source);
}
