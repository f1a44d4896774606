#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/data/GoodsTypes.h"
#include "platform/AdMediation.h"

namespace Ads {

// The video that a player chooses to watch for a reward.
class RewardedAd : public Component {
 public:
  void OnStart() override;

  // `onRewarded` runs at the close of a video watched to its end, or at once for a player who has removed all ads.
  // `onFail` runs when no video can be shown, and `onClosed` after every close, rewarded or not.
  void Show(AdRewardType adRewardType, Callback<> onRewarded, Callback<> onFail = {}, Callback<> onClosed = {});

  // As the service last reported it.
  bool rewardedVideoAvailability = false;

 private:
  void OnStep(AdStep step, const std::string& error);
  void OnClosed();
  void Fail(const std::string& reason);
  Routine GiveUpOnOpening();

  Callback<> onRewarded_, onFail_, onClosed_;
  bool isRewarded_ = false;
  AdRewardType adRewardType_ = AdRewardType::ExtraOrder;
  RoutineHandle openTimeOut_;
};

}  // namespace Ads
