#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/BoardTypes.h"
#include "game/foundation/tween/AnimationInfo.h"

class ColorFunctions;
class Image;
class LevelTargetController;
class TransitionFunctions;

// One icon of the pool.
struct FoodSoul {
  Ref<Image> image;
};

// Flies a tinted icon from each collected item to the goal that it feeds. The goal counts down when the icon lands.
class CanvasFoodTransition : public Component {
 public:
  static inline Ref<CanvasFoodTransition> Instance;

  // Used in turn, whether or not the next one has landed.
  std::vector<FoodSoul> list;
  Ref<TransitionFunctions> transitionFunctions;
  Ref<ColorFunctions> colorFunctions;
  AnimationInfo move, scale, colorFadeIn, colorFadeOut;
  // How much the counter pops.
  float scalePercent = 0;
  std::map<FoodType, Color> foodTypeColors;
  std::map<ObstacleType, Color> obstacleTypeColors;
  Color iceColor;

  void OnCreate() override;

  // Only a perfect serve feeds a goal. `target` may be none.
  void SoulMoveToGoal(bool isPerfect, bool isObstacle, Ref<LevelTargetController> target, Node spawn);
  bool IsFlying() const { return flights_ > 0; }

 private:
  void Move(Color color, Vec3 init, Vec3 target, Callback<> onFinish);
  Color GetColor(FoodType type) const;
  Color GetColor(ObstacleType type) const;

  int flights_ = 0;
  size_t launched_ = 0;
};
