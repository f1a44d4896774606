/*
 * Draws one support slot and handles its taps. The slot keeps no state of its own: the lock comes
 * from the reached level, the pick from LevelHolder's SelectedSupports and the amount from
 * Inventory. A tap changes the shared list or opens something else, and Prepare then draws the
 * slot from those sources again.
 */
#include "game/meta/helpers/SupportSelectController.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/level/data/LevelHolder.h"
#include "game/meta/helpers/SupportSelectManager.h"
#include "game/playerdata/goods/Inventory.h"
#include "game/playerdata/save/DataManager.h"

void SupportSelectController::OnEnable() {
  VaskEventManager::StartListening(events::kSupportAmountUpdate, this, &SupportSelectController::UpdateAmountText);
}

void SupportSelectController::OnDisable() {
  VaskEventManager::StopListening(events::kSupportAmountUpdate, this, &SupportSelectController::UpdateAmountText);
}

bool SupportSelectController::IsLocked() const {
  // Reaching the unlock level is enough: if it is 8, a player at 7 finds the slot locked and one
  // at 8 finds it open.
  return DataManager::User().ReachedLevel() < SupportSelectManager::Instance->supportUnlockLevels.at(supportType);
}

bool SupportSelectController::IsSelected() const {
  return std::ranges::count(LevelHolder::Get().SelectedSupports, supportType) > 0;
}

int SupportSelectController::Amount() const { return Inventory::GetSupportAmount(supportType); }

void SupportSelectController::UpdateAmountText() { amountText->SetNumber(Amount()); }

void SupportSelectController::Prepare() {
  const bool isFree = !IsLocked() && !IsSelected();
  selectedImage->Object()->SetActive(IsSelected());
  lockImage->Object()->SetActive(IsLocked());
  // An open slot that is not picked shows the plus at an amount of 0 and the number from 1
  // upwards.
  plusImage->Object()->SetActive(isFree && Amount() <= 0);
  amountText->Object()->SetActive(isFree && Amount() > 0);
  UpdateAmountText();
}

void SupportSelectController::OnClick_Support() {
  std::vector<SupportType>& picked = LevelHolder::Get().SelectedSupports;
  if (IsLocked()) {
    SupportSelectManager::Instance->ShowLock(supportType);
  } else if (IsSelected()) {
    std::erase(picked, supportType);
  } else if (Amount() > 0) {
    // Reached only when the support is not yet in the list, so a tap never adds it twice. Picking
    // takes nothing from the inventory here.
    picked.push_back(supportType);
  } else {
    PanelManager::Instance->OpenPopup(PanelPopupType::SupportStore);
    VaskEventManager::TriggerEvent(events::kSupportStoreOpened, false);
  }
  Prepare();
}
