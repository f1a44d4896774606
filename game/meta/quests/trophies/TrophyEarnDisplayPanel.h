#pragma once

#include <optional>
#include <string>

#include "game/foundation/panels/PanelController.h"

class Image;
class Label;

// Shows the trophy tiers that wait in the player's queue, oldest first. Their rewards were paid when they were reached,
// so collecting only dismisses one; an ad multiplies its coins.
class TrophyEarnDisplayPanel : public PanelController {
 public:
  ::PanelType PanelType() const override { return PanelType::TrophyEarnDisplay; }
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { StartRoutine(ShowFirst()); }

  // Does nothing while the queue is empty.
  void CheckTrophyShow();
  void OnClick_Collect();
  void OnClick_CollectWithAd();

  Ref<Image> trophyImage, emblemImage;
  Ref<Label> trophyStateText, trophyNameText, goalText, rewardAmountText, watchAdText;
  // Takes {count}, the ad's multiplier.
  std::string watchAdDataString;

 private:
  Routine ShowFirst();
  void AdRewarded(int dismissedBefore);
  void AdFailed();
  void Dismiss(std::optional<int> extraCoins);

  int shownCoins_ = 0;
  // Tells whether an ad's answer is still about the tier on the screen.
  int dismissed_ = 0;
};
