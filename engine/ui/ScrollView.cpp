/*
 * Moves the content by finger, wheel and momentum. During a drag the position follows the finger
 * and OnLateFrame derives the velocity from it; afterwards Coast uses that velocity up and springs
 * the content back between its Limits(). The wheel only adds velocity. OnLateFrame reports changes
 * by comparing positions, so it also notices those made by other code.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace {

// Speeds are in the view's units a second; rates are how often a second something falls to 1/e of itself.
constexpr float kFrictionRate = 2.6f;
constexpr float kBrakeRate = 30;
constexpr float kSpringRate = 14;
constexpr float kTrackingRate = 25;
constexpr float kRestSpeed = 8;
constexpr float kCatchSpeed = 400;
constexpr float kTopSpeed = 9000;
constexpr float kWheelSpeed = 620;
constexpr float kLongestStretch = 320;

// An exponential gives the same result however the time is split into frames: two steps of half
// the length multiply to one whole step.
float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

Vec2 Nearest(const Rect& limits, Vec2 position) { return glm::clamp(position, limits.min, limits.max); }

// Beyond an end the content follows the finger ever less.
Vec2 Resisted(Vec2 pull) { return pull * kLongestStretch / (glm::abs(pull) + 2 * kLongestStretch); }

}  // namespace

Rect ScrollView::Limits() const {
  const Rect view = Object()->LocalRect();
  const Rect covered = content->ToParent().Bounds(content->LocalRect());
  const Vec2 position = content->anchoredPosition;
  // The ends are where the upper right and the lower left edges meet. Content from 0 to 300 in a
  // view from 0 to 100 may lie between -200 and 0.
  Rect limits{position + (view.max - covered.max) * Axes(), position + (view.min - covered.min) * Axes()};
  // Content smaller than the view would have its ends the wrong way round, which clamping cannot
  // take. Both fall together instead, at the left and at the top.
  limits.min.x = std::min(limits.min.x, limits.max.x);
  limits.max.y = std::max(limits.min.y, limits.max.y);
  return limits;
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect limits = Limits();
  const Vec2 range = limits.Size();
  const Vec2 travelled = limits.max - content->anchoredPosition;
  // Without a range there is nothing to divide by, and the answer is the top left.
  return {range.x > 0 ? travelled.x / range.x : 0, range.y > 0 ? travelled.y / range.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  const Rect limits = Limits();
  content->anchoredPosition = limits.max - limits.Size() * position;
  velocity_ = {};
}

void ScrollView::OnDisable() {
  finger_ = kNoFinger;
  velocity_ = {};
}

void ScrollView::OnLateFrame() {
  const float seconds = Time::RealDelta();
  if (!content || seconds <= 0) return;
  if (IsDragging()) {
    // Measured from the content, not the finger, so the velocity dies away while a finger rests
    // and letting go then does not fling the content.
    const Vec2 moving = glm::clamp((content->anchoredPosition - lastPosition_) / seconds, -kTopSpeed, kTopSpeed);
    velocity_ = Lerp(moving, velocity_, Decay(kTrackingRate, seconds));
  } else {
    Coast(seconds);
  }
  if (content->anchoredPosition == lastPosition_) return;
  // Stored before the signal, so that if a listener moves the content, the next frame reports it.
  lastPosition_ = content->anchoredPosition;
  onValueChanged.Emit(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
  const Rect limits = Limits();
  const Vec2 position = content->anchoredPosition + velocity_ * seconds;
  const Vec2 beyond = position - Nearest(limits, position);
  const bool isBeyond = glm::length(beyond) > 0.5f;
  if (!isBeyond && velocity_ == Vec2(0)) return;

  const Vec2 left = beyond * Decay(kSpringRate, seconds);
  // The last half unit is dropped, or the spring would approach the end without arriving.
  content->anchoredPosition = Nearest(limits, position) + (glm::length(left) > 0.5f ? left : Vec2(0));
  velocity_ *= Decay(isBeyond ? kBrakeRate : kFrictionRate, seconds);
  if (glm::length(velocity_) < kRestSpeed) velocity_ = {};
}

// A finger on a list that rushes by means to stop it, not to press whatever happens to pass.
bool ScrollView::InterceptsPress() const { return IsDragging() || glm::length(velocity_) > kCatchSpeed; }

void ScrollView::HandlePointerDown(const PointerEvent&) { velocity_ = {}; }

bool ScrollView::TakesDrag(const PointerEvent& event) const {
  const Vec2 way = glm::abs(event.position - event.pressPosition);
  // The longer way decides, and a tie counts as vertical. A second finger cannot take over a
  // running drag.
  return content && !IsDragging() && (way.x > way.y ? horizontal : vertical);
}

void ScrollView::HandleBeginDrag(const PointerEvent& event) {
  finger_ = event.finger;
  // Measured from the press, so the content also makes up the way the finger went before the drag
  // began.
  grabOffset_ = content->anchoredPosition - LocalPoint(event.pressPosition) * Axes();
  velocity_ = {};
}

void ScrollView::HandleDrag(const PointerEvent& event) {
  if (event.finger != finger_) return;
  const Vec2 wanted = grabOffset_ + LocalPoint(event.position) * Axes();
  const Vec2 allowed = Nearest(Limits(), wanted);
  // Pulled 640 beyond an end, the content goes 640 * 320 / 1280 = 160; it never gets as far as
  // 320.
  content->anchoredPosition = allowed + Resisted(wanted - allowed);
}

void ScrollView::HandleEndDrag(const PointerEvent& event) {
  if (event.finger == finger_) finger_ = kNoFinger;
}

bool ScrollView::HandleWheel(const PointerEvent& event) {
  // The ordinary wheel also moves a view that only goes sideways.
  const Vec2 push = Vec2(vertical ? -event.wheel.x : event.wheel.y - event.wheel.x, -event.wheel.y) * Axes();
  // A push along an axis that is switched off has become zero by now and is left to a handler
  // further up.
  if (!content || push == Vec2(0)) return false;
  // A turn against the motion starts from rest instead of merely slowing it.
  if (glm::dot(push, velocity_) < 0) velocity_ = {};
  velocity_ = glm::clamp(velocity_ + push * kWheelSpeed, -kTopSpeed, kTopSpeed);
  return true;
}

Vec2 ScrollView::LocalPoint(Vec2 screen) const {
  return Object()->ToWorld().Inverse().Apply(Camera::Main().ScreenToWorld(screen));
}
