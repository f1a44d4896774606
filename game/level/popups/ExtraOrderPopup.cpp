/*
 * Offers more orders for coins or for an ad and passes the result on as an event. Both ways end in
 * Grant, which triggers kOnPurchaseExtraOrder with the number of orders and closes the popup;
 * OrderManager listens for that event, resumes the level and extends its queue. Price and amounts
 * come from RemoteManager, with separate amounts for the coin offer and the ad.
 */
#include "game/level/popups/ExtraOrderPopup.h"

#include "engine/ui/Label.h"
#include "game/foundation/events/EventNames.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/level/flow/GameManager.h"
#include "game/meta/quests/QuestManager.h"
#include "game/playerdata/goods/Wallet.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/playerdata/text/LocalizedArguments.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/RewardedAd.h"

void ExtraOrderPopup::Open() {
  const UsableData offer = RemoteManager::Instance->SoftPriceValues.extraOrder;
  SetAdText(RemoteManager::Instance->AdRewardData.extraOrder);
  SetInfoText(offer.value);
  priceText->SetNumber(offer.price);
  extraOrderCountText->SetText(fmt::format("+{0}", offer.value));
  // The header belongs to this popup's stay on screen: it opens just before the popup, and Close
  // takes it away again.
  PanelManager::Instance->OpenPopup(PanelPopupType::HeaderInGame);
  PanelPopupController::Open();
}

void ExtraOrderPopup::SetAdText(int count) { adText->SetKey(adTextStringData, LocalizedArguments{.count = count}); }

void ExtraOrderPopup::SetInfoText(int count) {
  infoText->SetKey(infoTextStringData, LocalizedArguments{.count = count});
}

void ExtraOrderPopup::Close() {
  PanelPopupController::Close();
  PanelManager::Instance->ClosePopup(PanelPopupType::HeaderInGame);
}

void ExtraOrderPopup::OnClick_Buy() {
  // Grant closes the popup, so a further click after a purchase ends here and is not charged.
  if (!IsOpen()) return;
  const UsableData offer = RemoteManager::Instance->SoftPriceValues.extraOrder;
  // With 50 coins and a price of 100 nothing is charged or granted. The store opens while this
  // offer is left open, so the player can return to it; exactly 100 coins are enough.
  if (Wallet::Coin() < offer.price) {
    PanelManager::Instance->OpenPopup(PanelPopupType::HeaderInGame);
    PanelManager::Instance->OpenPopup(PanelPopupType::InGameStore);
    return;
  }
  QuestManager::CountNow(QuestType::Purchase);
  Wallet::SubtractCoin(offer.price, ItemType::ExtraOrder);
  Grant(offer.value);
}

void ExtraOrderPopup::OnClick_BuyWithAd() {
  if (!IsOpen()) return;
  Ads::AdManager::Instance->RewardedAd->Show(AdRewardType::ExtraOrder, Bind(this, &ExtraOrderPopup::AdRewarded),
                                             Bind(this, &ExtraOrderPopup::AdFailed));
}

// The orders are granted from this callback, not from the click, so an ad has to report its reward
// first.
void ExtraOrderPopup::AdRewarded() {
  QuestManager::CountNow(QuestType::AdWatch);
  Grant(RemoteManager::Instance->AdRewardData.extraOrder);
}

// The popup is left open, so paying, trying another ad and declining all remain possible.
void ExtraOrderPopup::AdFailed() { Log::Info("Extra Order => Ad Failed!"); }

void ExtraOrderPopup::Grant(int orders) {
  VaskEventManager::TriggerEvent(events::kOnPurchaseExtraOrder, orders);
  Close();
}

void ExtraOrderPopup::OnClick_Close() {
  if (!IsOpen()) return;
  // Closing comes first, so the offer and its header are gone before the losing sequence starts.
  Close();
  StartRoutine(GameManager::Instance->LevelLose());
}
