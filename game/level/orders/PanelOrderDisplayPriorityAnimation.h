#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

// Shows which customers the skewer would satisfy: their cards grow, and the others shrink and darken.
class PanelOrderDisplayPriorityAnimation : public Component {
 public:
  float time = 0.1f;
  Curve curve = Curve::EaseOut();
  float scaleUpValue = 1.05f, scaleDownValue = 0.92f, blackAlpha = 0.24f;

  // `indexList` holds positions in the order manager's list of cards. An empty one brings every card back to normal.
  Routine SetPriority(std::vector<int> indexList);

 private:
  Routine Animation(std::vector<int> indexList);

  RoutineHandle animation_;
};
