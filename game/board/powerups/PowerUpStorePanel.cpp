/*
 * Shows the store with just the rows whose power-up the player's level has reached, sizing the
 * frame to fit them. The in-game header popup opens and closes together with it.
 */
#include "game/board/powerups/PowerUpStorePanel.h"

#include "game/board/powerups/PowerUpManager.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/meta/helpers/HelperBuyController.h"
#include "game/playerdata/save/DataManager.h"

void PowerUpStorePanel::Open() {
  VaskEventManager::TriggerEvent(events::kHelperAmountText);
  PanelPopupController::Open();
  PanelManager::Instance->OpenPopup(PanelPopupType::HeaderInGame);
  // The loop adds to this height, so it starts afresh at each opening: two unlocked rows give
  // emptyHeight + 2 * rowHeight.
  frame->sizeDelta.y = emptyHeight;
  for (const auto& row : buttons) {
    const bool isUnlocked =
        DataManager::User().ReachedLevel() >= PowerUpManager::GetUnlockLevel(Convert(row->consumeType));
    row->Object()->SetActive(isUnlocked);
    if (!isUnlocked) continue;
    row->Populate();
    frame->sizeDelta.y += rowHeight;
  }
}

void PowerUpStorePanel::Close() {
  PanelPopupController::Close();
  PanelManager::Instance->ClosePopup(PanelPopupType::HeaderInGame);
}

// Any type but the hat and the pan comes out as Mouth.
PowerUpType PowerUpStorePanel::Convert(ConsumeType type) {
  if (type == ConsumeType::powerup_hat) return PowerUpType::MagicHat;
  return type == ConsumeType::powerup_pan ? PowerUpType::Pan : PowerUpType::Mouth;
}
