/*
 * Works out sizes and transforms from anchors, pivots and offsets. Nothing is cached: a query
 * climbs through the parents as far as it needs. The setters solve for the local fields against
 * the parent's placement at that moment, so a parent that moves later carries the object along.
 */
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/scene/SceneObject.h"

Vec2 SceneObject::Size() const {
  // Under a parent 10 wide, anchors at 0 and 1 with a `sizeDelta` of -2 give 8.
  return parent_ && anchorMin != anchorMax ? parent_->Size() * (anchorMax - anchorMin) + sizeDelta : sizeDelta;
}

// The bracket is the part the anchors span, which `sizeDelta` has to make up to the wanted size.
void SceneObject::SetSize(Vec2 size) { sizeDelta = size - (Size() - sizeDelta); }

Rect SceneObject::LocalRect() const {
  const Vec2 size = Size();
  return {-pivot * size, (1.0f - pivot) * size};
}

Vec2 SceneObject::AnchorPoint() const {
  if (!parent_) return Vec2(0);
  // Measured from the parent's pivot: in a parent 10 wide with pivot 0.5, both anchors at 1 give
  // 5.
  const Vec2 fraction = anchorMin + (anchorMax - anchorMin) * pivot - parent_->pivot;
  // A zero fraction needs no size, which saves the climb through the parents.
  return fraction == Vec2(0) ? fraction : fraction * parent_->Size();
}

Vec3 SceneObject::LocalPosition() const { return {AnchorPoint() + anchoredPosition, localDepth}; }

void SceneObject::SetLocalPosition(Vec3 position) {
  anchoredPosition = Vec2(position) - AnchorPoint();
  localDepth = position.z;
}

void SceneObject::Dock(Vec2 point, Vec2 offset) {
  anchorMin = anchorMax = pivot = point;
  anchoredPosition = offset;
}

void SceneObject::Stretch(Vec2 margin) {
  anchorMin = Vec2(0);
  anchorMax = Vec2(1);
  // Keeps the margins even for any pivot: pivot 0 shifts by +margin, 0.5 by nothing, 1 by -margin.
  anchoredPosition = (2.0f * pivot - 1.0f) * -margin;
  sizeDelta = -2.0f * margin;
}

Affine SceneObject::ToParent() const {
  const Vec2 origin = AnchorPoint() + anchoredPosition;
  if (localAngles == Vec3(0)) return {{localScale.x, 0}, {0, localScale.y}, origin};
  const Vec3 radians = glm::radians(localAngles);
  const Vec2 right(std::cos(radians.z), std::sin(radians.z));
  // A turn of 60 degrees about y halves the width, one about x the height.
  return {right * localScale.x * std::cos(radians.y), Vec2(-right.y, right.x) * localScale.y * std::cos(radians.x),
          origin};
}

Affine SceneObject::ToWorld() const { return parent_ ? parent_->ToWorld() * ToParent() : ToParent(); }

Vec3 SceneObject::Position() const {
  float depth = 0;
  for (const SceneObject* each = this; each; each = each->parent_) depth += each->localDepth;
  return {ToWorld().origin, depth};
}

void SceneObject::SetPosition(Vec3 position) {
  // Depth takes no part in the 2D transform; it simply adds up along the parents, so theirs is
  // subtracted.
  if (parent_) position = {parent_->ToWorld().Inverse().Apply(position), position.z - parent_->Position().z};
  SetLocalPosition(position);
}

Vec3 SceneObject::Angles() const { return glm::mod(localAngles + (parent_ ? parent_->Angles() : Vec3(0)), 360.0f); }

// Asking for 10 under a parent at 350 stores -340, which Angles reads back as 10.
void SceneObject::SetAngles(Vec3 angles) { localAngles = angles - (parent_ ? parent_->Angles() : Vec3(0)); }

Vec3 SceneObject::WorldScale() const { return parent_ ? parent_->WorldScale() * localScale : localScale; }
