#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/BoardTypes.h"

class LevelTargetController;

// The level's goals. It fills the counters, and tells the board which goal a collected item feeds. In each list of
// counters, entry i shows the level's goal slot i.
class LevelTargetManager : public Component {
 public:
  using Target = Ref<LevelTargetController>;

  static inline Ref<LevelTargetManager> Instance;

  // The goal panel.
  Node targetControllerParent;
  std::vector<Target> levelTargetControllerList, announceLevelTargetControllersList, levelEndLoseTargetControllerList;
  // Those of the goal panel that hold a goal.
  std::vector<Target> ActiveLevelTargetControllers;

  void OnCreate() override { Instance = this; }
  void LoadLevelTargets();

  // The first match takes everything; none when nothing matches.
  Target GetTarget(FoodType foodType, bool isFrozen, bool isHologram) const;
  Target GetTargetWhereBox(FoodType foodType) const;
  Target GetTargetWhereObstacle(ObstacleType obstacleType, bool isFrozen) const;

  bool CheckTargetCompletion() const;
  // The goals that the player can see.
  std::vector<Target> ShownTargets() const;
  // For analytics: each shown goal with what is left of it, as "Meat_4".
  std::vector<std::string> DescribeTargets() const;
};
