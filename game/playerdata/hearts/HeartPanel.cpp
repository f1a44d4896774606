/*
 * Drives the heart popup, from its once-a-second countdown to the two ways of getting hearts.
 * Buying checks the count and the balance, then spends coins and fills up in one save. Watching an
 * ad grants hearts in the reward callback. A completed purchase or reward closes the popup, while
 * a failed ad leaves it open.
 */
#include "game/playerdata/hearts/HeartPanel.h"

#include "engine/ui/Label.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/meta/quests/QuestManager.h"
#include "game/playerdata/goods/Wallet.h"
#include "game/playerdata/hearts/HeartManager.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/playerdata/save/DataManager.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace {

// Read from the remote values at each use, so the shown price, the balance check and the charge
// share one source.
int RefillPrice() { return RemoteManager::Instance->SoftPriceValues.heart.price; }

}  // namespace

void HeartPanel::OnEnable() {
  VaskEventManager::StartListening(events::kHeartPopupCounter, this, &HeartPanel::UpdateCounter);
}

void HeartPanel::OnDisable() {
  VaskEventManager::StopListening(events::kHeartPopupCounter, this, &HeartPanel::UpdateCounter);
}

void HeartPanel::Open() {
  priceText->SetNumber(RefillPrice());
  // Fills the labels before the popup appears; otherwise they would hold old values until the next
  // counter event, and none comes once the refill has ended.
  UpdateCounter();
  AnalyticsManager::Instance->BtnClick("Heart");
  PanelPopupController::Open();
}

void HeartPanel::UpdateCounter() {
  const HeartManager& hearts = *HeartManager::Instance;
  heartAmount->SetNumber(hearts.CurrentHeart());
  // A full count has no next heart to wait for, so a localized text replaces the time.
  if (hearts.IsMax()) {
    counterText->SetKey("Heart_Full");
  } else {
    counterText->SetText(hearts.GetRestoreHeartTimeString());
  }
}

void HeartPanel::OnClick_Buy() {
  // Hearts can fill up while the popup is open, and then nothing is charged.
  if (HeartManager::Instance->IsMax()) return Close();
  // The popup stays under the store, so that the refill is a tap away once the coins are there.
  if (Wallet::Coin() < RefillPrice()) return PanelManager::Instance->OpenPopup(PanelPopupType::InGameStore);
  // The price, the hearts and the count toward the shopper's trophy, with its reward, are kept together or not at all.
  DataManager::Instance->SaveOnce([] {
    QuestManager::CountNow(QuestType::Purchase);
    Wallet::SubtractCoin(RefillPrice(), ItemType::Heart);
    // Works out the missing hearts itself, so the price is the same for one heart or several.
    HeartManager::Instance->FillAllHearts();
  });
  Close();
}

void HeartPanel::OnClick_BuyWithAd() {
  // Nothing is granted here; the hearts wait for the reward callback.
  Ads::AdManager::Instance->RewardedAd->Show(AdRewardType::Heart, Bind(this, &HeartPanel::AdRewarded),
                                             Bind(this, &HeartPanel::AdFailed));
}

void HeartPanel::AdRewarded() {
  QuestManager::CountNow(QuestType::AdWatch);
  HeartManager::Instance->IncreaseHeartAmount(RemoteManager::Instance->AdRewardData.heart, ItemType::RewardedAd);
  Close();
}

void HeartPanel::AdFailed() { Log::Info("Heart => Ad Failed!"); }
