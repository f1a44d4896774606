/*
 * Runs one rewarded video at a time from request to payout, keeping the caller's callbacks and
 * reward type in members until the service reports the outcome. Show either pays at once, fails at
 * once, or raises ad focus and hands over to the service under a time limit. OnStep then receives
 * the steps: a reward is only noted when it is earned, and OnClosed pays it. Every path that
 * raised focus and ends in a close, a failed show or a timeout releases it again.
 */
#include "game/services/ads/RewardedAd.h"

#include "engine/core/Runtime.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/playerdata/save/DataManager.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/AdNetwork.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace Ads {
namespace {

constexpr AdType kType = AdType::RewardedVideo;

}  // namespace

void RewardedAd::OnStart() {
  AdMediation& mediation = Service<AdMediation>();
  mediation.rewardedSteps.Add(Bind(this, &RewardedAd::OnStep));
  mediation.rewardedAvailabilityChanged.Add(
      Bind(this, [this](bool available) { rewardedVideoAvailability = available; }));
}

void RewardedAd::Show(AdRewardType adRewardType, Callback<> onRewarded, Callback<> onFail, Callback<> onClosed) {
  Log::Info("Reward AD Show");
  adRewardType_ = adRewardType;
  onRewarded_ = std::move(onRewarded);
  onFail_ = std::move(onFail);
  onClosed_ = std::move(onClosed);

  // Level 1 removes only interstitials; from level 2 the reward is paid without a video. No ad
  // opens or closes on this path, so focus, the interstitial pacing and onClosed_ are untouched.
  if (DataManager::Record().levelRemoveAd > 1) {
    AnalyticsManager::Instance->AdShown("IAP", kType, adRewardType);
    return onRewarded_();
  }
  AnalyticsManager::Instance->AdRequest(NetworkName(), kType, adRewardType);
  // The request is already reported, so an unavailable video shows up as a request followed by a
  // failure. Focus hasn't been raised yet and needs no release.
  if (!Service<AdMediation>().IsReady(kType)) return Fail("Rewarded_not_available");

  // Clears a reward noted for an earlier video, which would otherwise pay for this one.
  isRewarded_ = false;
  VaskEventManager::TriggerEvent(events::kAdFocus, true);
  openTimeOut_.Stop();
  openTimeOut_ = StartRoutine(GiveUpOnOpening());
  Service<AdMediation>().Show(kType);
}

// The request ends as a failed show, and a video that the service opens after all pays nothing.
Routine RewardedAd::GiveUpOnOpening() {
  co_await RealSeconds(kOpenLimitSeconds);
  Log::Error("TIMEOUT => Rewarded ad");
  onRewarded_ = onClosed_ = {};
  VaskEventManager::TriggerEvent(events::kAdFocus, false);
  AnalyticsManager::Instance->AdFailed(NetworkName(), kType, adRewardType_, "Rewarded_not_opened");
  // onFail_ is emptied before the call, so a callback that calls Show again keeps the callbacks it
  // has just stored, and a failure reported late doesn't run this one twice.
  std::exchange(onFail_, {})();
}

void RewardedAd::OnStep(AdStep step, const std::string& error) {
  openTimeOut_.Stop();
  AnalyticsManager& analytics = *AnalyticsManager::Instance;
  switch (step) {
    case AdStep::Started:
      return analytics.AdLoaded(NetworkName(), kType, adRewardType_);
    case AdStep::Clicked:
      return analytics.AdClicked(NetworkName(), kType, adRewardType_);
    case AdStep::Rewarded:
      // Payment waits for the close, when OnClosed has released focus.
      isRewarded_ = true;
      return analytics.AdRewarded(NetworkName(), adRewardType_);
    case AdStep::Closed:
      return OnClosed();
    case AdStep::ShowFailed:
      VaskEventManager::TriggerEvent(events::kAdFocus, false);
      Fail(error);
      return Log::Error("{}", error);
    default:
      return;
  }
}

void RewardedAd::OnClosed() {
  // A rewarded video also blocks interstitials for a while, and this happens before the callbacks
  // so that one requested there is refused.
  AdManager::Instance->InterstitialAd->ResetVariable();
  VaskEventManager::TriggerEvent(events::kAdFocus, false);
  AnalyticsManager::Instance->AdShown(NetworkName(), kType, adRewardType_);
  // Reads and clears the flag in one step, so a reward is paid for one close only. A close without
  // it is reported as a rejected ad.
  if (std::exchange(isRewarded_, false)) {
    onRewarded_();
  } else {
    AnalyticsManager::Instance->AdReject(NetworkName(), kType, adRewardType_);
  }
  onClosed_();
}

// Used when no video is available and when the service reports a failed show. The latter releases
// focus first, as this method leaves focus alone.
void RewardedAd::Fail(const std::string& reason) {
  AnalyticsManager::Instance->AdFailed(NetworkName(), kType, adRewardType_, reason);
  onFail_();
}

}  // namespace Ads
