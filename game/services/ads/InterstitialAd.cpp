/*
 * Decides whether a requested interstitial may run, shows it, and follows the steps that the
 * mediation service reports. Show counts the request, asks IsDue, and then either asks for a load
 * or raises ad focus and starts a time limit for the opening. OnStep ends that limit, reports to
 * analytics, and on close restarts the pacing, releases focus, runs the caller's callback and
 * loads the next ad. RewardedAd restarts the same pacing through ResetVariable.
 */
#include "game/services/ads/InterstitialAd.h"

#include "engine/core/Runtime.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/playerdata/save/DataManager.h"
#include "game/services/FlagText.h"
#include "game/services/ads/AdNetwork.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace Ads {
namespace {

constexpr AdType kType = AdType::Interstitial;
constexpr float kBlockSeconds = 45;

double SecondsSince(DateTime then) { return std::chrono::duration<double>(Time::Now() - then).count(); }

}  // namespace

void InterstitialAd::OnEnable() { Service<AdMediation>().interstitialSteps.Add(Bind(this, &InterstitialAd::OnStep)); }

void InterstitialAd::OnDisable() { Service<AdMediation>().interstitialSteps.Remove(this); }

// Both clocks start here, so the wait since the last ad also applies before the first one.
void InterstitialAd::OnStart() { lastAdShowDateTime_ = openDateTime_ = Time::Now(); }

void InterstitialAd::Show(Callback<> onComplete) {
  // Any level of ad removal above 0 ends interstitials, and such requests aren't counted.
  if (DataManager::Record().levelRemoveAd > 0) return;
  // Refused requests count too, which is how a player reaches the count limit in IsDue without an
  // ad being shown.
  ++count_;
  if (!IsDue()) return;
  // With nothing loaded, this request only starts a load and its callback is dropped; a later
  // request can show the ad.
  if (!Service<AdMediation>().IsReady(kType)) return LoadInterstatial();

  onCompleted_ = std::move(onComplete);
  VaskEventManager::TriggerEvent(events::kAdFocus, true);
  openTimeOut_.Stop();
  // The limit runs before the service is called, so a step reported during that call can already
  // stop it.
  openTimeOut_ = StartRoutine(GiveUpOnOpening());
  Service<AdMediation>().Show(kType);
}

// As a failed show. The pacing goes on as if nothing had been shown.
Routine InterstitialAd::GiveUpOnOpening() {
  co_await RealSeconds(kOpenLimitSeconds);
  Log::Error("TIMEOUT => Interstitial ad");
  // Dropped so that a close reported after the limit doesn't run the caller's callback.
  onCompleted_ = {};
  VaskEventManager::TriggerEvent(events::kAdFocus, false);
  AnalyticsManager::Instance->AdFailed(NetworkName(), kType, {}, "Interstitial_not_opened");
}

bool InterstitialAd::IsDue() const {
  const Density& density = RemoteManager::Instance->AdDensity;
  const int reachedLevel = DataManager::User().ReachedLevel();
  const double sinceOpen = SecondsSince(openDateTime_);
  const double sinceLast = SecondsSince(lastAdShowDateTime_);

  if (reachedLevel < density.minLevel || sinceOpen < density.firstBlockSeconds) {
    Log::Info("Reklam gösterme.Yeni girmiş oyuncu ya bir nefes aldır.");
    return false;
  }
  // Enough time or enough requests will do; only a lack of both refuses. With seconds 60 and count
  // 3, a third request after 20 seconds passes, and so does a first one after 60.
  if (sinceLast < density.seconds && count_ < density.count) {
    Log::Info("Reklam gösterme.Su an reklam izletmeye gerek yok! Biraz daha oynasın hele...");
    return false;
  }
  if (!isAllow_) {
    Log::Info("Ard Arda reklam izlemesini engelledim..");
    return false;
  }
  Log::Info(
      "Reklam izle. adDensity: ({}), reachedLevel: {}, lastShowSeconds: {}, _count: {}, openDatetimeSeconds: {}, "
      "isShowAllow: {}",
      density.ToString(), reachedLevel, sinceLast, count_, sinceOpen, FlagText(isAllow_));
  return true;
}

void InterstitialAd::LoadInterstatial() {
  AnalyticsManager::Instance->AdRequest(NetworkName(), kType);
  Service<AdMediation>().LoadInterstitial();
}

void InterstitialAd::OnStep(AdStep step, const std::string& error) {
  // Ready and LoadFailed concern loading, not the ad being opened, so they leave the limit
  // running.
  if (step != AdStep::Ready && step != AdStep::LoadFailed) openTimeOut_.Stop();
  AnalyticsManager& analytics = *AnalyticsManager::Instance;
  switch (step) {
    case AdStep::ShowFailed:
      VaskEventManager::TriggerEvent(events::kAdFocus, false);
      [[fallthrough]];
    case AdStep::LoadFailed:
      return analytics.AdFailed(NetworkName(), kType, {}, error);
    case AdStep::Started:
      return analytics.AdLoaded(NetworkName(), kType);
    case AdStep::Clicked:
      return analytics.AdClicked(NetworkName(), kType);
    case AdStep::Closed:
      // Restarted before the callback runs, so a callback that asks for another interstitial is
      // refused by isAllow_.
      ResetVariable();
      VaskEventManager::TriggerEvent(events::kAdFocus, false);
      onCompleted_();
      analytics.AdShown(NetworkName(), kType);
      return LoadInterstatial();
    default:
      return;
  }
}

void InterstitialAd::ResetVariable() {
  lastAdShowDateTime_ = Time::Now();
  count_ = 0;
  isAllow_ = false;
  // The earlier block must not end the new one. After closes at 0 and 30 seconds, ads are allowed
  // again at 75, not at 45.
  adTimer_.Stop();
  adTimer_ = StartRoutine(AllowLater());
}

Routine InterstitialAd::AllowLater() {
  co_await RealSeconds(kBlockSeconds);
  isAllow_ = true;
}

}  // namespace Ads
