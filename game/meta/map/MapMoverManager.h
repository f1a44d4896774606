#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class ScrollView;

// Scrolls the level map, the scroll view on its object, so that something on it lies in the middle of the window.
class MapMoverManager : public Component {
 public:
  static inline Ref<MapMoverManager> Instance;

  // The centre of a rectangle in the world, and a world point in the space of a rectangle.
  static Vec2 GetWidgetWorldPoint(const Node& target);
  static Vec2 GetWorldPointInWidget(const Node& target, Vec2 worldPoint);
  // The normalised position at which any scroll view has `target` in the middle of `window`.
  static Vec2 PositionThatCentres(const ScrollView& view, const Node& window, const Node& target);

  void OnCreate() override;

  Vec2 GetItemNormalizedPos(const Node& target) const;
  void CenterOnItem(const Node& target, bool animated);

  Curve moveAnimationCurve = Curve::EaseInOut();
  float moveAnimationTime = 0.6f;
  // The visible window: the first clip under this object, unless it is set.
  Node maskTransform;
  Ref<ScrollView> mScrollView;

 private:
  RoutineHandle move_;
};
