#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/services/ads/InterstitialAd.h"
#include "game/services/ads/RewardedAd.h"

namespace Ads {

// Sets up the ad mediation service, keeps the player's consent, and holds time and sound still while an ad has focus.
// The two kinds of ad sit on the same object: `Ads::AdManager::Instance->RewardedAd->Show(...)`.
class AdManager : public Component {
 public:
  static inline Ref<AdManager> Instance;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // Whether ads may be personalised.
  static void SetConsent(bool isActive);
  static bool GetConsent();

  Ref<Ads::InterstitialAd> InterstitialAd;
  Ref<Ads::RewardedAd> RewardedAd;

 private:
  struct BeforeAd {
    float timeScale;
    bool music, sfx;
  };

  static void ApplyConsentAtStart();
  void AdFocus(bool focus);
  Routine Restore();

  // Held from the first focus until the game has it back.
  std::optional<BeforeAd> beforeAd_;
  RoutineHandle restore_;
};

}  // namespace Ads
