#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/level/data/LevelTargetProperty.h"

class Image;
class Label;

// The icon and amount of one goal. On its own it shows a goal of the selected level in the start popup; the counters of
// a running level draw themselves through it too.
class LevelTargetInfoController : public Component {
 public:
  struct Icons {
    Sprite main;
    // Drawn over the main one.
    Sprite ice;
  };

  // The extra image is the ice over the icon.
  Ref<Image> targetImage, targetExtraImage;
  Ref<Label> amountText;

  // The icons of a goal on the goal panel, and in the level popup.
  static Icons CounterIcons(const LevelTargetProperty& goal);
  static Icons ChoiceIcons(const LevelTargetProperty& goal);

  // For the level popup: a slot without a goal hides itself.
  void Populate(int myIndex);
  // For a counter of the running level: a slot that holds nothing hides itself.
  void ShowCounter(const LevelTargetProperty& goal);

 private:
  void Show(const LevelTargetProperty& goal, bool isShown, const Icons& icons);
};
