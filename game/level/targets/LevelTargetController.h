#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/level/data/LevelTargetProperty.h"

class Animator;
class CanvasGroup;
class Image;
class LevelTargetInfoController;
class MiniCircleEffect;
class Popping;

// The counter of one goal, on the goal panel, the announcement or the lose popup. It is a copy of its goal slot whose
// `amount` counts down.
class LevelTargetController : public Component, public LevelTargetProperty {
 public:
  Ref<Popping> popping, textPopping;
  Ref<CanvasGroup> canvasGroup;
  Ref<LevelTargetInfoController> info;
  Ref<Image> foodShadow, correctImage, wrongImage;
  Ref<Animator> correctImageAnimator, failImageAnimator;
  std::vector<Ref<MiniCircleEffect>> listCircle;

  bool isTargetCompleted = false;

  void Populate(int myIndex);
  // Ends the level when that completes the last goal.
  void UpdateValues(int decreaseValue);
  void SetCompleted() { ShowMark(true); }
  void SetNotCompleted() { ShowMark(false); }
  void PlayCircleEffect(Color color);
  std::string FullTargetType() const;

 private:
  void ShowShadow();
  void ShowMark(bool completed);

  size_t burstsPlayed_ = 0;
};
