/*
 * Fills the rows that sell tip boxes and announces a purchase made from one. PrepareRows pairs
 * each row with its percentage in the remote table, and Prepare writes the texts and remembers the
 * box number for the purchase event.
 */
#include "game/meta/tipbox/TipBoxUpgradeController.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/meta/tipbox/TipBoxManager.h"
#include "game/playerdata/SaturatedSum.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/playerdata/save/DataManager.h"
#include "game/playerdata/text/LocalizedArguments.h"

void TipBoxUpgradeController::PrepareRows(const std::vector<Ref<TipBoxUpgradeController>>& rows,
                                          bool addUserEfficiency) {
  for (int i = 0; i < std::ssize(rows); ++i) {
    // Entry 0 is skipped, as no row sells that type: with 1, 5, 15, 30 the rows show 5, 15 and 30.
    // The table must be loaded and have one entry more than there are rows, or at() throws.
    rows[i]->Prepare(i, RemoteManager::Instance->TipBoxData.at(i + 1), addUserEfficiency);
  }
}

void TipBoxUpgradeController::Prepare(int myIndex, int tipBoxValue, bool addUserEfficiency) {
  box_ = myIndex + 1;
  // With a current total of 21, a box of 15 shows 36 if the player's own percentage is added, and
  // 15 if not.
  SetEfficiencyText(SaturatedSum(tipBoxValue, addUserEfficiency ? TipBoxManager::Instance->GetTotalPercentage() : 0));
  SetJarPercentageText(tipBoxValue);
  const bool isOwned = std::ranges::count(DataManager::Record().ownedTipBox, myIndex + 1) > 0;
  // Set on each call in both directions, so a row changes over as soon as it is prepared again
  // after its box was bought.
  efficiencyText->SetEnabled(isItStoreVersion || !isOwned);
}

void TipBoxUpgradeController::SetJarPercentageText(int percentage) {
  jarPercentageText->SetKey(jarPercentageStringData, LocalizedArguments{.percentage = percentage});
}

void TipBoxUpgradeController::SetEfficiencyText(int percentage) {
  efficiencyText->SetKey(efficiencyStringData, LocalizedArguments{.percentage = percentage});
}

void TipBoxUpgradeController::OnPurchaseComplete_MainStore() {
  // The first event makes open tip popups recount; the second carries the box number to the panel
  // that thanks for it. Prepare must have set that number, or the small box is announced.
  VaskEventManager::TriggerEvent(events::kTipBoxPurchaseComplete);
  VaskEventManager::TriggerEvent(events::kPrepareTipBoxPurchaseComplete, box_);
}
