/*
 * Collects the product buttons under its object at creation, then marks the owned ones by looking
 * up their ids in the player's record. It can run again after a purchase.
 */
#include "game/meta/store/NonConsumableCheckerManager.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/scene/SceneObject.h"
#include "game/meta/store/NonConsumableCheckerController.h"
#include "game/playerdata/save/DataManager.h"

namespace {

using Definition = NonConsumableCheckerController::NonConsumableDefinitions;

// The full ad removal includes the lite one.
bool IsOwned(Definition product) {
  // The enumerator's name is the stored id, so renaming one would lose earlier purchases. The lite
  // product asks once more for the full one.
  return std::ranges::count(DataManager::Record().iap, EnumName(product)) > 0 ||
         (product == Definition::REMOVE_ADS_LITE && IsOwned(Definition::REMOVE_ADS_ALL));
}

}  // namespace

void NonConsumableCheckerManager::OnCreate() {
  Instance = this;
  nonConsumableControllerList = Object()->GetAllInChildren<NonConsumableCheckerController>();
}

void NonConsumableCheckerManager::PrepareNonConsumables() {
  for (const auto& button : nonConsumableControllerList) {
    if (IsOwned(button->productID)) button->SetPurchased();
  }
}
