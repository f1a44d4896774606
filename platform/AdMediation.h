#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "platform/AdType.h"

// What can happen to a full-screen ad. `Started` is the moment at which it really shows.
enum class AdStep { Ready, LoadFailed, Opened, Started, Clicked, Rewarded, Ended, Closed, ShowFailed };

struct AdImpression {
  double revenue = 0;
  std::string adNetwork, adUnit, instanceName;
};

// The ad mediation service.
class AdMediation {
 public:
  virtual ~AdMediation() = default;

  virtual void Initialize(const std::string& appKey, AdType unit) = 0;
  virtual void TrackNetworkState() = 0;
  virtual void CheckIntegration() = 0;
  virtual void SetConsent(bool personalized) = 0;
  virtual void SetPaused(bool paused) = 0;

  // Rewarded videos load by themselves.
  virtual void LoadInterstitial() = 0;
  virtual bool IsReady(AdType type) const = 0;
  virtual void Show(AdType type) = 0;

  // A banner of the standard size at the bottom of the screen.
  virtual void LoadBanner() = 0;
  virtual void SetBannerVisible(bool visible) = 0;
  virtual void DestroyBanner() = 0;

  // The text is the error of a failed step.
  Signal<AdStep, std::string> interstitialSteps, rewardedSteps;
  Signal<bool> rewardedAvailabilityChanged;
  // A revenue report may come without data.
  Signal<std::optional<AdImpression>> impressions;
};
