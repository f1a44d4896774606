#include "game/meta/store/StorePackDisplayController.h"

#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/catalogues/SpriteManager.h"
#include "game/meta/store/StorePackData.h"

void StorePackDisplayController::Prepare(const StorePackContent& storePackContent) {
  std::string text = std::to_string(storePackContent.amount);
  Sprite icon;
  if (storePackContent.purchasableType == PurchasableType::Booster) {
    icon = SpriteManager::Instance->GetStoreBoosterContentIcon(storePackContent.boosterType);
    text += std::array{"s", "m", "h"}.at(Index(storePackContent.boosterTimeType));
  } else if (storePackContent.purchasableType == PurchasableType::PowerUp) {
    icon = SpriteManager::Instance->GetStorePowerUpContentIcon(storePackContent.powerUpType);
  }
  contentIcon->sprite = icon;
  contentAmount->SetText(std::move(text));
}
