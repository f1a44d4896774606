#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "game/foundation/panels/PanelPopupController.h"

class Animator;
class LayoutGroup;
class LevelTargetController;
class RefreshContentSizeFilter;
class TransitionFunctions;

// Shows the level's goals in the middle of the screen, flies them onto the goal panel and closes itself. Both sets of
// counters belong to LevelTargetManager.
class AnnouncePanel : public PanelPopupController {
 public:
  static constexpr char kShowState[] = "canvas-announce-show";
  static constexpr char kHideState[] = "canvas-announce-hide";

  Ref<Animator> myAnimator;
  Ref<TransitionFunctions> transitionFunctions;
  Ref<LayoutGroup> layoutGroup;
  Ref<RefreshContentSizeFilter> refreshContent;
  // One flight.
  float animationTime = 0;
  Curve moveAnimationCurve;
  // The waits before the flights, after their start, and for the hide animation.
  float openTime = 0, waitTime = 0, closeTime = 0;

  ::PanelPopupType PanelPopupType() const override { return PanelPopupType::Announce; }
  void Open() override;
  void Close() override;
  std::vector<Ref<LevelTargetController>> GetActiveDisplays() const;

 private:
  Routine Announce(std::vector<Ref<LevelTargetController>> targets);
};
