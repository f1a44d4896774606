/*
 * Reads and changes the power-up and support counts inside the player's record. Both add functions
 * skip a zero amount and share AddAndSave; power-ups then also refresh what is on screen.
 */
#include "game/playerdata/goods/Inventory.h"

#include "engine/core/EnumNames.h"
#include "game/board/powerups/PowerUpManager.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/playerdata/SaturatedSum.h"
#include "game/playerdata/save/DataManager.h"

namespace {

// Returns a reference into the record, so callers change the stored count in place. An index
// outside the list throws.
int& CountOf(PowerUpType type) { return DataManager::Record().powerUpAmounts.at(Index(type)); }
int& CountOf(SupportType type) { return DataManager::Record().supportAmounts.at(Index(type)); }

int AddAndSave(int& count, int amount) {
  count = SaturatedSum(count, amount);
  DataManager::Instance->Save();
  return count;
}

}  // namespace

int Inventory::GetPowerUpAmount(PowerUpType powerUpType) { return CountOf(powerUpType); }

int Inventory::GetSupportAmount(SupportType supportType) { return CountOf(supportType); }

void Inventory::PowerUpAmountAdd(PowerUpType powerUpType, int increaseAmount) {
  if (increaseAmount == 0) return;
  AddAndSave(CountOf(powerUpType), increaseAmount);
  // Sent after the count is stored, so a listener that reads it back gets the new amount.
  VaskEventManager::TriggerEvent(events::kHelperAmountText);
  if (PowerUpManager::Instance) PowerUpManager::Instance->PreparePowerUps();
}

void Inventory::SupportAmountAdd(SupportType supportType, int increaseAmount) {
  if (increaseAmount == 0) return;
  AddAndSave(CountOf(supportType), increaseAmount);
}
