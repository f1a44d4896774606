/*
 * Spreads a pack's contents over its card, and after a purchase announces the bundle and counts it
 * for the quests.
 */
#include "game/meta/store/StorePackDisplayManager.h"

#include "engine/core/EnumNames.h"
#include "engine/ui/Label.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/store/StorePackData.h"
#include "game/meta/store/StorePackDisplayController.h"

void StorePackDisplayManager::PrepareDisplay(const StorePack& storePack) {
  if (storePack.storePackType != StorePackType::Bundle) return;
  storeBundleType_ = storePack.storeBundleType;
  size_t nextCell = 0;
  for (const StorePackContent& content : storePack.storePackContents) {
    if (content.purchasableType == PurchasableType::Coin) {
      coinAmount->SetNumber(content.amount);
    } else {
      // Coins take no cell, so the index moves on for other goods alone: power-up, coin, booster
      // fill cells 0 and 1. More such goods than cells make at() throw.
      StorePackDisplayController& cell = *storePackDisplayControllerList.at(nextCell++);
      cell.Object()->SetActive(true);
      cell.Prepare(content);
    }
  }
}

void StorePackDisplayManager::OnPurchaseComplete() {
  // The bundle travels as its enum name, which StorePurchaseCompletePanel parses back.
  // PrepareDisplay must have run first, or the default bundle is announced.
  VaskEventManager::TriggerEvent(events::kPrepareStorePackPurchaseComplete, EnumName(storeBundleType_));
  QuestManager::CountNow(QuestType::Purchase);
}
