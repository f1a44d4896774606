/*
 * Works out the scroll position that brings a target to the middle of a window, then jumps or
 * glides there. World points are taken into the view's own space, and the offset between target
 * and window is measured against the way the content can travel. Animated moves share one routine
 * handle.
 */
#include "game/meta/map/MapMoverManager.h"

#include "engine/render/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollView.h"
#include "game/foundation/tween/Tween.h"

Vec2 MapMoverManager::GetWidgetWorldPoint(const Node& target) { return target->WorldRect().Centre(); }

Vec2 MapMoverManager::GetWorldPointInWidget(const Node& target, Vec2 worldPoint) {
  return target->ToWorld().Inverse().Apply(worldPoint);
}

Vec2 MapMoverManager::PositionThatCentres(const ScrollView& view, const Node& window, const Node& target) {
  const Node frame = view.Object();
  const Vec2 offset = GetWorldPointInWidget(frame, GetWidgetWorldPoint(target)) -
                      GetWorldPointInWidget(frame, GetWidgetWorldPoint(window));
  // Content 3000 high in a frame of 1000 travels 2000, so an offset of 500 adds 0.25 to the
  // current position. An axis without travel is left alone, which also avoids dividing by zero.
  const Vec2 travel = view.content->Size() - frame->Size();
  Vec2 position = view.NormalizedPosition();
  if (view.horizontal && travel.x > 0) position.x += offset.x / travel.x;
  if (view.vertical && travel.y > 0) position.y += offset.y / travel.y;
  // A target near an edge cannot reach the middle; the view then stops at the edge.
  return {Clamp01(position.x), Clamp01(position.y)};
}

void MapMoverManager::OnCreate() {
  Instance = this;
  mScrollView = Object()->Get<ScrollView>();
  if (!maskTransform) maskTransform = Object()->GetInChildren<RectClip>()->Object();
}

Vec2 MapMoverManager::GetItemNormalizedPos(const Node& target) const {
  return PositionThatCentres(*mScrollView, maskTransform, target);
}

void MapMoverManager::CenterOnItem(const Node& target, bool animated) {
  // A glide still running would go on setting the position, even after a jump.
  move_.Stop();
  const Vec2 from = mScrollView->NormalizedPosition();
  const Vec2 to = GetItemNormalizedPos(target);
  if (!animated) {
    mScrollView->SetNormalizedPosition(to);
    return;
  }
  move_ = StartRoutine(Tween(moveAnimationTime, moveAnimationCurve, [this, from, to](float factor) {
    mScrollView->SetNormalizedPosition(Lerp(from, to, factor));
  }));
}
