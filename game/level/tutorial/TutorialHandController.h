#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

class SpriteRenderer;
class TransitionFunctions;

// The tutorials' pointing hand. It walks over the cells to chain, again and again, or rests on an order card and taps.
class TutorialHandController : public Component {
 public:
  static inline Ref<TutorialHandController> Instance;
  static constexpr float kPressedScale = 0.5f, kRaisedScale = 0.6f;

  float clickCycleTime = 2;
  Curve pointHandMoveCurve, pointHandClickCurve;
  Ref<TransitionFunctions> transitionFunctions;
  // Its object's origin is the fingertip.
  Ref<SpriteRenderer> handSpriteRenderer;

  void OnCreate() override { Instance = this; }
  float OneClickTime() const { return clickCycleTime / 2; }

  // Hiding also stops the walk and the tapping.
  void HandActive(bool active);
  // At least two world positions, and the seconds from one to the next.
  void HandMove(std::vector<Vec3> positions, float time);
  void StopHandMove() { handMoveRoutine_.Stop(); }
  void PointHandToPosition(Vec3 targetPosition);
  // Also makes that card pressable.
  void ShowOrder(int orderIndex);
  void StartClickEffect();
  void StopClickEffect() { clickRoutine_.Stop(); }

 private:
  Node Hand() const;
  void PutHand(Vec2 position);
  Routine Walk(std::vector<Vec3> positions, float time);
  Routine Follow(Node card);
  Routine Pulse();

  RoutineHandle handMoveRoutine_, clickRoutine_;
};
