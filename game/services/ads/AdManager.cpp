/*
 * Connects the mediation service to the rest of the game when the first instance is created:
 * impressions go to analytics, app pauses go to the service, and the stored consent is applied.
 * While the component is enabled it also listens for the ad focus event, which the two kinds of ad
 * trigger with true before showing and false once an ad has closed, failed or timed out. Focus
 * freezes the game at once; its loss starts a short delayed restore, which a new focus can cancel.
 */
#include "game/services/ads/AdManager.h"

#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/audio/MusicManager.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/playerdata/settings/SettingsManager.h"
#include "game/services/AppSetting.h"
#include "game/services/ads/AppleTrackingTransparencyManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "platform/Device.h"

namespace Ads {
namespace {

constexpr float kRestoreSeconds = 0.5f;
constexpr const char* kConsent = PlayerPrefKey::SETTINGS_PERSONALADS;

void SetTimeAndSound(float timeScale, bool music, bool sfx) {
  Time::SetScale(timeScale);
  if (MusicManager::Instance) MusicManager::Instance->SetActive(music, false);
  if (AudioManager::Instance) AudioManager::Instance->SetAudioSourceActive(sfx, false);
}

}  // namespace

void AdManager::OnCreate() {
  if (!KeepFirstInstance(Instance)) return;

  AdMediation& mediation = Service<AdMediation>();
  // The listener is added before either ad type is initialized, so an impression reported from
  // then on reaches analytics.
  mediation.impressions.Add(Bind(this, [](const std::optional<AdImpression>& impression) {
    if (impression) AnalyticsManager::Instance->AdRevenue(*impression);
  }));
  mediation.Initialize(AppSetting("adAppKey"), AdType::RewardedVideo);
  mediation.Initialize(AppSetting("adAppKey"), AdType::Interstitial);
  mediation.TrackNetworkState();
  mediation.CheckIntegration();
  ApplyConsentAtStart();
  Service<Device>().pauseChanged.Add(Bind(this, [&mediation](bool paused) { mediation.SetPaused(paused); }));

  InterstitialAd = Object()->Get<Ads::InterstitialAd>();
  RewardedAd = Object()->Get<Ads::RewardedAd>();
}

void AdManager::OnEnable() { VaskEventManager::StartListening(events::kAdFocus, this, &AdManager::AdFocus); }

void AdManager::OnDisable() { VaskEventManager::StopListening(events::kAdFocus, this, &AdManager::AdFocus); }

void AdManager::SetConsent(bool isActive) {
  Service<AdMediation>().SetConsent(isActive);
  Prefs::SetInt(kConsent, isActive ? 1 : 0);
}

bool AdManager::GetConsent() { return Prefs::GetInt(kConsent) == 1; }

void AdManager::ApplyConsentAtStart() {
  // A stored choice wins, even a stored 0. Without one the tracking permission decides: a device
  // without it, or one not yet asked, counts as consent. SetConsent also writes the result, so the
  // next start finds a stored choice.
  SetConsent(Prefs::Has(kConsent) ? Prefs::GetInt(kConsent) > 0
                                  : AppleTrackingTransparencyManager::Instance().HasIDFA());
}

// An ad that follows hard on another finds the game still frozen, so what was remembered first is kept.
void AdManager::AdFocus(bool focus) {
  // Each focus change cancels a restore still waiting. If one ad closes and another opens 0.3
  // seconds later, the 0.5 second wait ends here and the game doesn't start to run behind the
  // second ad.
  restore_.Stop();
  if (focus) {
    if (!beforeAd_) beforeAd_ = {Time::Scale(), SettingsManager::Instance->music, SettingsManager::Instance->soundFx};
    SetTimeAndSound(0, false, false);
  } else if (beforeAd_) {
    restore_ = StartRoutine(Restore());
  }
}

Routine AdManager::Restore() {
  // The wait has to count real seconds, since the time scale is 0 here.
  co_await RealSeconds(kRestoreSeconds);
  // Emptying beforeAd_ lets the next focus remember fresh values. It holds a value here because
  // AdFocus starts this routine only when it does.
  const BeforeAd before = std::exchange(beforeAd_, std::nullopt).value();
  SetTimeAndSound(before.timeScale, before.music, before.sfx);
}

}  // namespace Ads
