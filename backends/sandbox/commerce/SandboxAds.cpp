#include "backends/sandbox/commerce/SandboxAds.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Runtime.h"
#include "platform/PhoneScreens.h"

namespace {

constexpr float kAdSeconds = 5;

}  // namespace

void SandboxAds::Initialize(const std::string& appKey, AdType unit) {
  if (!appKey.empty()) units_.insert(unit);
  if (unit == AdType::RewardedVideo) AnnounceAvailability();
}

void SandboxAds::TrackNetworkState() { board_.conditionsChanged.Add(Bind(this, &SandboxAds::AnnounceAvailability)); }

void SandboxAds::CheckIntegration() {
  for (const AdType unit : EnumValues<AdType>()) {
    if (!units_.contains(unit)) Log::Warning("Ad mediation => {} is not initialised", EnumName(unit));
  }
}

void SandboxAds::LoadInterstitial() {
  board_.AnswerOnline(SandboxService::Ads, "load", [this](Fault fault) {
    hasInterstitial_ = fault != Fault::Fail;
    Tell(AdType::Interstitial, hasInterstitial_ ? AdStep::Ready : AdStep::LoadFailed,
         hasInterstitial_ ? "" : "No ad could be loaded");
  });
}

bool SandboxAds::IsReady(AdType type) const {
  const bool isReachable = !board_.IsOffline() && board_.FaultOf(SandboxService::Ads, "show") != Fault::Stall;
  return isReachable && units_.contains(type) && !isShowing_ && (type == AdType::RewardedVideo || hasInterstitial_);
}

void SandboxAds::Show(AdType type) {
  isShowing_ = true;
  if (type == AdType::Interstitial) hasInterstitial_ = false;
  board_.AnswerOnline(SandboxService::Ads, "show", [=, this](Fault fault) {
    if (fault == Fault::Fail) {
      isShowing_ = false;
      return Tell(type, AdStep::ShowFailed, "The ad could not be shown");
    }
    Service<PhoneScreens>().ShowAd(type, kAdSeconds, Bind(this, &SandboxAds::OnClosed, type));
    Tell(type, AdStep::Opened);
    Tell(type, AdStep::Started);
    const AdImpression impression{
        .revenue = 0, .adNetwork = "house", .adUnit = EnumName(type), .instanceName = "grill"};
    impressions.Emit(fault == Fault::Rubbish ? std::nullopt : std::optional(impression));
  });
}

void SandboxAds::OnClosed(AdType type, AdViewing viewing) {
  isShowing_ = false;
  if (viewing.clicked) Tell(type, AdStep::Clicked);
  if (viewing.watchedToEnd && type == AdType::RewardedVideo) {
    Tell(type, AdStep::Ended);
    Tell(type, AdStep::Rewarded);
  }
  Tell(type, AdStep::Closed);
}

void SandboxAds::Tell(AdType type, AdStep step, const std::string& error) const {
  (type == AdType::Interstitial ? interstitialSteps : rewardedSteps).Emit(step, error);
}

void SandboxAds::AnnounceAvailability() {
  board_.Answer(SandboxService::Ads, "availability",
                [this](Fault) { rewardedAvailabilityChanged.Emit(IsReady(AdType::RewardedVideo)); });
}
