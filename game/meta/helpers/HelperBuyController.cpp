/*
 * Keeps one store row in step with the remote offers, the owned amount and the rest after an ad.
 * RemoteFetched copies the offers and Populate builds on it, adding the state of the ad button and
 * its countdown. A coin purchase is handed to BuyHelperDisplay, whose event brings the new amount
 * back through UpdateAmount. An ad's reward is granted here, and Populate then redraws the row.
 */
#include "game/meta/helpers/HelperBuyController.h"

#include <stdexcept>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/board/powerups/PowerUpAmountDisplay.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/meta/helpers/BuyHelperDisplay.h"
#include "game/meta/helpers/HelperKind.h"
#include "game/meta/quests/QuestManager.h"
#include "game/playerdata/goods/ConsumeTimerManager.h"
#include "game/playerdata/goods/Wallet.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/services/ads/AdManager.h"

namespace {

constexpr std::chrono::minutes kAdRest{20};

}  // namespace

void HelperBuyController::OnEnable() {
  VaskEventManager::StartListening(events::kHelperAmountText, this, &HelperBuyController::UpdateAmount);
  VaskEventManager::StartListening(events::kOnCompletedFetch, this, &HelperBuyController::RemoteFetched);
}

void HelperBuyController::OnDisable() {
  VaskEventManager::StopListening(events::kHelperAmountText, this, &HelperBuyController::UpdateAmount);
  VaskEventManager::StopListening(events::kOnCompletedFetch, this, &HelperBuyController::RemoteFetched);
  // Ends a running countdown with the row; the next Populate starts it again if the block still
  // holds.
  StopAllRoutines();
}

void HelperBuyController::RemoteFetched() {
  const HelperKind& kind = HelperKind::Of(consumeType);
  adRewardType_ = kind.adRewardType;
  // The kind names the field to read through a member pointer, so the mouth's row takes
  // powerUpMouth and no switch over the helpers is needed.
  adQuantity_ = RemoteManager::Instance->AdRewardData.*kind.adQuantity;
  // Without an offer the last price and quantity stay, and both are 0 until a first offer is
  // found.
  if (const auto offer = kind.CoinOffer()) {
    coinPrice_ = offer->price;
    coinQuantity_ = offer->value;
  }
  if (coinPriceText) coinPriceText->SetNumber(coinPrice_);
  if (coinQuantityText) coinQuantityText->SetText(fmt::format("x{}", coinQuantity_));
  if (adQuantityText) adQuantityText->SetText(fmt::format("x{}", adQuantity_));
  UpdateAmount();
}

void HelperBuyController::UpdateAmount() {
  powerUpAmountDisplay->amountText->SetNumber(HelperKind::Of(consumeType).Owned());
}

void HelperBuyController::Populate() {
  // The row may have been hidden when the prices came, and supports change hands without an event.
  RemoteFetched();
  const bool blocked = ConsumeTimerManager::Instance->HasBlock(consumeType);
  grayedAdButtonImage->SetEnabled(blocked);
  grayedAdIconImage->SetEnabled(blocked);
  buyWithAdButton->SetInteractable(!blocked);
  freeText->SetEnabled(!blocked);
  remainText->SetEnabled(blocked);
  freeAmountText->color = blocked ? colorInactive : colorActive;

  // An earlier countdown must end first, or two of them would write to remainText. HasBlock has
  // just answered true, and value() relies on a timer being there.
  StopAllRoutines();
  if (blocked) StartRoutine(DisplayTimer(ConsumeTimerManager::Instance->GetTimer(consumeType).value()));
}

Routine HelperBuyController::DisplayTimer(MyTimer timer) {
  do {
    // The first second is already under way, so twenty minutes start at 19:59. A clock set back adds hours.
    remainText->SetText(TimeText::Countdown(timer.RemainTime() - TimeSpan(1)));
    co_await Seconds(1);
  } while (timer.IsActive());
  // The rest is over, so the row is drawn again, which offers the ad once HasBlock answers false.
  Populate();
}

void HelperBuyController::OnClick_BuyWithCoin() {
  // Spares the player a confirmation that cannot succeed; BuyHelperDisplay checks the balance
  // again when the purchase is confirmed.
  if (Wallet::Coin() < coinPrice_) return PanelManager::Instance->OpenPopup(PanelPopupType::InGameStore);
  // Comes before the popup opens, so that it shows this row's purchase and not the previous one.
  BuyHelperDisplay::Instance->Prepare(consumeType, coinPrice_, coinQuantity_, helperNameData);
  PanelManager::Instance->OpenPopup(PanelPopupType::HelperBuyPopup);
}

void HelperBuyController::OnClick_BuyWithAd() {
  Ads::AdManager::Instance->RewardedAd->Show(adRewardType_, Bind(this, &HelperBuyController::AdRewarded),
                                             Bind(this, &HelperBuyController::AdFailed));
}

void HelperBuyController::AdRewarded() {
  QuestManager::CountNow(QuestType::AdWatch);
  ConsumeData(consumeType, adQuantity_).Consume(ItemType::RewardedAd);
  // The block must be in place before Populate, which asks HasBlock whether to grey the ad button
  // and start the countdown.
  ConsumeTimerManager::Instance->AddBlock(consumeType, kAdRest);
  Populate();
}

void HelperBuyController::AdFailed() { Log::Info("Helper Buy => Ad Failed!"); }

void HelperBuyController::OnPurchase_Complete(VaskIAPButton&) {
  const HelperKind& kind = HelperKind::Of(consumeType);
  // The index has a meaning only within its helper type. A row set to PowerUp but holding
  // support_bomb, whose index is 0, would otherwise be announced as the mouth.
  if (kind.helperType != helperType) throw std::out_of_range("ConsumeType: Consume type not found on purchase");
  HelperKind::AnnouncePurchase(helperType, kind.index);
}
