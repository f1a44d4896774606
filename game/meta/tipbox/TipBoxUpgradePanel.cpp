/*
 * Shows the player's current total percentage above the rows of boxes for sale. It fills both on
 * opening, and again on the event that a row raises after a purchase, for as long as the popup is
 * enabled.
 */
#include "game/meta/tipbox/TipBoxUpgradePanel.h"

#include "engine/ui/Label.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/meta/tipbox/TipBoxManager.h"
#include "game/meta/tipbox/TipBoxUpgradeController.h"
#include "game/playerdata/text/LocalizedArguments.h"

void TipBoxUpgradePanel::OnEnable() {
  VaskEventManager::StartListening(events::kTipBoxPurchaseComplete, this, &TipBoxUpgradePanel::ShowPercentages);
}

void TipBoxUpgradePanel::OnDisable() {
  VaskEventManager::StopListening(events::kTipBoxPurchaseComplete, this, &TipBoxUpgradePanel::ShowPercentages);
}

void TipBoxUpgradePanel::Open() {
  // Done before the base class opens the popup, because purchases made while it was disabled did
  // not reach it.
  ShowPercentages();
  PanelPopupController::Open();
}

void TipBoxUpgradePanel::ShowPercentages() {
  SetCurrentEfficiency(TipBoxManager::Instance->GetTotalPercentage());
  // True adds the current total to each row's box, so the rows have to be refreshed together with
  // the total above them.
  TipBoxUpgradeController::PrepareRows(tipBoxUpgradeControllerList, true);
}

void TipBoxUpgradePanel::SetCurrentEfficiency(int percentage) {
  currentEfficiencyText->SetKey(currentEfficiencyStringData, LocalizedArguments{.percentage = percentage});
}
