/*
 * Adds steps around the base popup's opening and closing: the rows are filled on each opening, and
 * the picker is prepared again on closing. Only in the game scene does it also open and close the
 * header popup and trigger an event.
 */
#include "game/meta/helpers/SupportStorePanel.h"

#include "engine/core/EnumNames.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/meta/helpers/HelperBuyController.h"
#include "game/meta/helpers/SupportSelectManager.h"

namespace {

bool IsInLevel() { return Scenes::ActiveName() == EnumName(SceneNames::GameScene); }

}  // namespace

void SupportStorePanel::Open() {
  PanelPopupController::Open();
  if (IsInLevel()) PanelManager::Instance->OpenPopup(PanelPopupType::HeaderInGame);
  for (const auto& row : list) row->Populate();
}

void SupportStorePanel::Close() {
  // The store can close where no picker exists, hence the check.
  if (SupportSelectManager::Instance) SupportSelectManager::Instance->PrepareSupports();
  if (IsInLevel()) VaskEventManager::TriggerEvent(events::kSupportStoreOpened, true);
  PanelPopupController::Close();
  if (IsInLevel()) PanelManager::Instance->ClosePopup(PanelPopupType::HeaderInGame);
}
