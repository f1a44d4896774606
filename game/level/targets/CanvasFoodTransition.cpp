/*
 * SoulMoveToGoal decides whether an item counts and in which colour, and Move flies a pooled icon
 * to the goal. The goal is only updated in the landing callback, so IsFlying tells whether updates
 * are still on their way.
 */
#include "game/level/targets/CanvasFoodTransition.h"

#include "engine/ui/Image.h"
#include "game/foundation/effects/Popping.h"
#include "game/foundation/tween/ColorFunctions.h"
#include "game/foundation/tween/TransitionFunctions.h"
#include "game/level/targets/LevelTargetController.h"

namespace {

template <class Type>
Color ColorOf(const std::map<Type, Color>& colors, Type type) {
  // A type without an entry gets clear black, where at() alone would throw.
  return colors.contains(type) ? colors.at(type) : kBlack.WithAlpha(0);
}

}  // namespace

void CanvasFoodTransition::OnCreate() {
  Instance = this;
  for (const FoodSoul& soul : list) soul.image->color.a = 0;
}

Color CanvasFoodTransition::GetColor(FoodType type) const { return ColorOf(foodTypeColors, type); }

Color CanvasFoodTransition::GetColor(ObstacleType type) const { return ColorOf(obstacleTypeColors, type); }

void CanvasFoodTransition::SoulMoveToGoal(bool isPerfect, bool isObstacle, Ref<LevelTargetController> target,
                                          Node spawn) {
  // This tests the goal at launch only. Several icons may be heading for a goal when it completes,
  // and UpdateValues ignores the late ones.
  if (!isPerfect || !target || target->isTargetCompleted) return;
  const Color color = isObstacle         ? GetColor(target->obstacleType)
                      : target->isFrozen ? iceColor
                                         : GetColor(target->foodType);
  Move(color, spawn->Position(), target->Object()->Position(), Bind(target, [this, target, color] {
         target->UpdateValues(1);
         target->popping->Pop(scalePercent, true);
         target->PlayCircleEffect(color.WithAlpha(1));
       }));
}

void CanvasFoodTransition::Move(Color color, Vec3 init, Vec3 target, Callback<> onFinish) {
  // With three icons the launches use 0, 1, 2, then 0 again. The pool must not be empty, as the
  // remainder would divide by zero.
  const Ref<Image> image = list.at(launched_++ % list.size()).image;
  const Node icon = image->Object();
  icon->SetPosition(init);
  icon->localDepth = 0;
  icon->localScale = Vec3(1);
  image->color = color.WithAlpha(0);

  ++flights_;
  for (const AnimationInfo& fade : {colorFadeIn, colorFadeOut}) {
    colorFunctions->ColorTransition(image, color.WithAlpha(fade.targetFloat), fade.delay, fade.time);
  }
  transitionFunctions->Scale(icon, Vec3(scale.targetFloat), scale.delay, scale.time, scale.curve);
  transitionFunctions->Move(icon, target, move.delay, move.time, move.curve, Bind(this, [this, image, onFinish] {
                              // Lowered before onFinish, which can end the level through
                              // UpdateValues, so this icon no longer counts as flying by then.
                              --flights_;
                              image->color.a = 0;
                              onFinish();
                            }));
}
