#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/level/score/StarController.h"

// The stars of the score bar, in the order of their thresholds.
class StarManager : public Component {
 public:
  static inline Ref<StarManager> Instance;

  std::vector<Ref<StarController>> starControllerList;

  void OnCreate() override { Instance = this; }

  void GetAllStarControllersToList() {
    starControllerList = Object()->GetAllInChildren<StarController>();
    GiveStarID();
  }
  void GiveStarID() {
    for (int id = 0; const auto& star : starControllerList) star->starID = id++;
  }
};
