#pragma once

#include "engine/scene/Component.h"
#include "game/level/data/LevelTargetProperty.h"

class Image;
class Label;

// The icon and amount of one goal. On its own it shows a goal of the selected level in the start popup; the counters of
// a running level draw themselves through it too.
class LevelTargetInfoController : public Component {
 public:
  // The extra image is the ice over the icon.
  Ref<Image> targetImage, targetExtraImage;
  Ref<Label> amountText;

  void Populate(int myIndex);
  // A slot without a goal hides the object.
  void Show(const LevelTargetProperty& goal);
};
