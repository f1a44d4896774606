#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

class ColorFunctions;
class Image;

// The visible part of a card, which grows, shrinks and darkens as the skewer comes to fit its order or not.
class OrderDisplay : public Component {
 public:
  // The card's place in the column. It grows with the view, which pushes the other cards aside.
  Node rectTransform;
  // Black overlays.
  std::vector<Ref<Image>> imageBlockList;
  Ref<ColorFunctions> colorFunctions;

  void SetHeight(float height);
  void ChangeState(float alpha, float sizeValue, float time, const Curve& curve);
  void StopAnimation() { animation_.Stop(); }

 private:
  Routine ChangeSizeAnimation(Vec2 targetSize, Vec3 targetScale, float time, Curve curve);

  RoutineHandle animation_;
};
