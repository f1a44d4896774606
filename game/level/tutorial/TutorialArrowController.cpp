/*
 * Swings an arrow below the goal panel and, half a second later, offers the button that ends the
 * moment. StartShowTargets starts both routines, ArrowActive(false) stops both, and
 * SkipShowTargets hands control back to the tutorial manager.
 */
#include "game/level/tutorial/TutorialArrowController.h"

#include "game/foundation/tween/TransitionFunctions.h"
#include "game/level/targets/LevelTargetManager.h"
#include "game/level/tutorial/TutorialManager.h"

namespace {

constexpr Vec2 kFromGoals{-0.8f, -3};
constexpr Vec3 kSwing{0, 0.8f, 0};
constexpr float kAngle = -20;
constexpr float kButtonDelay = 0.5f;

}  // namespace

void TutorialArrowController::ArrowActive(bool active) {
  tutorialArrow->SetActive(active);
  if (active) return;
  StopShowTargets();
  // Otherwise hiding the arrow within the delay would still let the button appear.
  buttonTimer_.Stop();
  buttonEndTutorial->SetActive(false);
}

void TutorialArrowController::StartShowTargets() {
  ArrowActive(true);
  const Vec3 anchor{Vec2(LevelTargetManager::Instance->targetControllerParent->Position()) + kFromGoals, 0};
  tutorialArrow->localAngles.z = kAngle;
  tutorialArrow->SetPosition(anchor);
  moveRoutine_ = StartRoutine(Swing(anchor));
  buttonTimer_ = After(kButtonDelay, [this] { buttonEndTutorial->SetActive(true); });
}

Routine TutorialArrowController::Swing(Vec3 anchor) {
  // By default, two cycles of two 0.5 second moves take 2 seconds, which equals ArrowShowTime.
  for (int i = 0; i < arrowCycleCount; ++i) {
    for (const Vec3 end : {anchor + kSwing, anchor}) {
      co_await transitionFunctions->_Move(tutorialArrow, end, 0, ArrowOneMoveTime(), tutorialArrowCurve);
    }
  }
}

void TutorialArrowController::SkipShowTargets() {
  ArrowActive(false);
  // Skipping and running out of time both arrive there, and arrowSkipped lets just the first go
  // on.
  TutorialManager::Instance->FirstPlay_OnFinish_TargetShow();
}
