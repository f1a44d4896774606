/*
 * Fills one cell from one content of a pack: a booster's amount becomes a duration in the player's
 * language, another's a plain number.
 */
#include "game/meta/store/StorePackDisplayController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/catalogues/SpriteManager.h"
#include "game/meta/store/StorePackData.h"
#include "game/playerdata/text/LocalizedArguments.h"

void StorePackDisplayController::Prepare(const StorePackContent& storePackContent) {
  const int amount = storePackContent.amount;
  Sprite icon;
  if (storePackContent.purchasableType == PurchasableType::Booster) {
    icon = SpriteManager::Instance->GetStoreBoosterContentIcon(storePackContent.boosterType);
    contentAmount->SetKey(TimeAmountKey(storePackContent.boosterTimeType), LocalizedArguments{.count = amount});
  } else {
    if (storePackContent.purchasableType == PurchasableType::PowerUp) {
      icon = SpriteManager::Instance->GetStorePowerUpContentIcon(storePackContent.powerUpType);
    }
    contentAmount->SetNumber(amount);
  }
  // Set for each kind, even one without an icon above: such a cell gets an empty sprite and does
  // not keep the picture of an earlier content.
  contentIcon->sprite = icon;
}
