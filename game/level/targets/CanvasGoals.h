/*
 * GetActiveTargets builds a new list on each call, in slot order, from the counters whose own node
 * is active, so a list kept from earlier may be stale.
 */
#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/level/targets/LevelTargetController.h"

// A row of goal counters, one for each slot.
class CanvasGoals : public Component {
 public:
  std::vector<Ref<LevelTargetController>> targetControllers;

  std::vector<Node> GetActiveTargets() const {
    std::vector<Node> shown;
    for (const auto& counter : targetControllers) {
      if (counter->Object()->IsActiveSelf()) shown.emplace_back(counter->Object());
    }
    return shown;
  }
};
