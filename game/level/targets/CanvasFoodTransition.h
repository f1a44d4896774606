#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/BoardTypes.h"

class ColorFunctions;
class Image;
class LevelTargetController;
class TransitionFunctions;

// Flies a spark from each collected item to the goal that it feeds. The goal counts down when the spark lands.
class CanvasFoodTransition : public Component {
 public:
  static inline Ref<CanvasFoodTransition> Instance;

  void OnCreate() override { Instance = this; }

  // Only a perfect serve feeds a goal. `target` may be none.
  void SoulMoveToGoal(bool isPerfect, bool isObstacle, Ref<LevelTargetController> target, Node spawn);
  bool IsFlying() const { return flights_ > 0; }

 private:
  int flights_ = 0;
};
