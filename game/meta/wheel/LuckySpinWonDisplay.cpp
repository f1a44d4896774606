/*
 * Grants a prize and dresses the won popup for it while the wheel is still turning. Prepare runs
 * at the start of a spin, and the popup's panel later shows and releases the prize's own asset. An
 * ad reward closes the popup and raises the event that spins the wheel again, which leads back to
 * Prepare.
 */
#include "game/meta/wheel/LuckySpinWonDisplay.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/meta/wheel/LuckySpinPrizeData.h"
#include "game/playerdata/goods/ConsumeData.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/playerdata/text/LocalizedArguments.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/AnalyticsManager.h"

void LuckySpinWonDisplay::Prepare(const LuckySpinPrizeInfo& prize) {
  // This is the grant itself, so Prepare must run exactly once for each spin.
  ConsumeData(prize.consumeType, prize.amount).Consume(ItemType::Wheel);
  AnalyticsManager::Instance->WheelReward(prize.consumeType, prize.amount);

  adSpinText->SetKey(adSpinDataString, LocalizedArguments{.count = RemoteManager::Instance->AdRewardData.wheel});
  rewardNameText->SetKey(prize.PrizeNameLocalizedString);
  amountText->Object()->SetActive(!prize.IsTimed());
  rewardAmountText->SetNumber(prize.amount);
  rewardImage->sprite = prize.prizeIcon;
  rewardImage->SetEnabled(!prize.asset);
  if (prize.asset) {
    // The instance arrives through a callback, so consumedObject_ is not to be counted on when
    // Prepare returns.
    Assets::Instantiate(prize.asset, purchasedObject, Bind(this, [this](Node made) { consumedObject_ = made; }));
  }
  buttonAd->SetInteractable(!getFromAd);
  buttonAd->Object()->SetActive(!getFromAd);
}

void LuckySpinWonDisplay::ShowConsumedObject() const {
  if (consumedObject_) consumedObject_->SetActive(true);
}

// The member is emptied as it is released, so a later show or release cannot reach the old
// instance.
void LuckySpinWonDisplay::ReleaseConsumedObject() { Assets::Release(std::exchange(consumedObject_, {})); }

void LuckySpinWonDisplay::OnClick_Continue() {
  PanelManager::Instance->ClosePopup(PanelPopupType::LuckySpinWon);
  PanelManager::Instance->ClosePopup(PanelPopupType::LuckySpin);
}

void LuckySpinWonDisplay::OnClick_SpinWithAd() {
  Ads::AdManager::Instance->RewardedAd->Show(AdRewardType::Wheel, Bind(this, &LuckySpinWonDisplay::AdRewarded),
                                             Bind(this, &LuckySpinWonDisplay::AdFailed));
}

void LuckySpinWonDisplay::AdRewarded() {
  // The flag is set before the new spin, whose Prepare reads it to hide the ad button; a repeated
  // reward stops here.
  if (std::exchange(getFromAd, true)) return;
  // Closed before the next spin, so that the last prize's asset is released before Prepare asks
  // for another.
  PanelManager::Instance->ClosePopup(PanelPopupType::LuckySpinWon);
  VaskEventManager::TriggerEvent(events::kSpinWheel);
}

void LuckySpinWonDisplay::AdFailed() { Log::Info("Lucky Spin Won Display => Ad Failed"); }
