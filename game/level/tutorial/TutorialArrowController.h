#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

class TransitionFunctions;

// The arrow that swings under the goal panel for a moment of the first level, and the button that cuts the moment
// short.
class TutorialArrowController : public Component {
 public:
  static inline Ref<TutorialArrowController> Instance;

  Curve tutorialArrowCurve;
  int arrowCycleCount = 2;
  float arrowOneCycleTime = 1;
  Ref<TransitionFunctions> transitionFunctions;
  Node buttonEndTutorial, tutorialArrow;
  // The moment is over.
  bool arrowSkipped = false;

  void OnCreate() override { Instance = this; }
  float ArrowShowTime() const { return arrowOneCycleTime * static_cast<float>(arrowCycleCount); }
  float ArrowOneMoveTime() const { return arrowOneCycleTime / 2; }

  // Hiding also stops the swing and takes the button away.
  void ArrowActive(bool active);
  void StartShowTargets();
  void StopShowTargets() { moveRoutine_.Stop(); }
  void SkipShowTargets();

 private:
  Routine Swing(Vec3 anchor);

  RoutineHandle moveRoutine_, buttonTimer_;
};
