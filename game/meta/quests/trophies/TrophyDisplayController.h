#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
class Quest;

// One row of the trophies page: the cup held, and the way to the next one with its reward.
class TrophyDisplayController : public Component {
 public:
  void Prepare(const Quest& quest) const;
  void SetDisplay(bool isShown) const;

  Ref<Image> cupImage, emblemImage, nextCupImage, fillImage;
  Ref<Label> trophyTitle, goalText, progressText, rewardAmountText;
  // Holds all that speaks of the next tier, which a golden trophy does not have.
  Node nextTier;
};
