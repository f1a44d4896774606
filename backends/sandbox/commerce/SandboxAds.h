#pragma once

#include <set>

#include "backends/sandbox/core/Switchboard.h"
#include "platform/AdMediation.h"

struct AdViewing;

// Ad mediation with one house ad, which lasts five seconds and can be closed early. It has no banner to draw. Under
// Fault::Fail loading and showing fail; offline or stalled, no ad is ever ready.
class SandboxAds : public AdMediation, public Tracked {
 public:
  explicit SandboxAds(Switchboard& board) : board_(board) {}

  void Initialize(const std::string& appKey, AdType unit) override;
  void TrackNetworkState() override;
  void CheckIntegration() override;
  void SetConsent(bool personalized) override { board_.state.adConsent = personalized; }
  void SetPaused(bool paused) override { board_.state.adsPaused = paused; }

  void LoadInterstitial() override;
  bool IsReady(AdType type) const override;
  void Show(AdType type) override;

  void LoadBanner() override { board_.state.bannerVisible = hasBanner_ = true; }
  void SetBannerVisible(bool visible) override { board_.state.bannerVisible = hasBanner_ && visible; }
  void DestroyBanner() override { board_.state.bannerVisible = hasBanner_ = false; }

 private:
  void Tell(AdType type, AdStep step, const std::string& error = {}) const;
  void AnnounceAvailability();
  void OnClosed(AdType type, AdViewing viewing);

  Switchboard& board_;
  std::set<AdType> units_;
  bool hasInterstitial_ = false, isShowing_ = false, hasBanner_ = false;
};
