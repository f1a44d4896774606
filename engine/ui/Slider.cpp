/*
 * Keeps a value within its limits and shows it through the anchors of the fill and handle. Presses
 * and drags become a value in HandleDrag and pass through SetValue, so they are rounded, clamped
 * and reported like any other.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/render/Camera.h"

void Slider::SetValue(float value) {
  // In this order a value that is not a number ends at the minimum.
  value = std::min(maxValue, std::max(minValue, wholeNumbers ? std::round(value) : value));
  const bool changed = std::exchange(value_, value) != value;
  // Shown even when unchanged, since the limits may have moved, and before listeners hear of it.
  Show();
  if (changed) onValueChanged.Emit(value);
}

void Slider::OnCreate() {
  value_ = std::min(maxValue, std::max(minValue, value_));
  Show();
}

void Slider::HandleDrag(const PointerEvent& event) {
  const SceneObject* track = handle ? handle->Parent() : Object();
  const Rect rect = track->LocalRect();
  if (!Responds() || rect.Size().x <= 0) return;
  const Vec2 local = track->ToWorld().Inverse().Apply(Camera::Main().ScreenToWorld(event.position));
  // On a track from -100 to 100, a touch at 50 is 0.75 of the way, or 7.5 between limits of 0 and
  // 10.
  SetValue(Lerp(minValue, maxValue, (local.x - rect.min.x) / rect.Size().x));
}

void Slider::Show() const {
  const float fraction = maxValue > minValue ? Clamp01((value_ - minValue) / (maxValue - minValue)) : 0;
  if (fill) {
    fill->anchorMax.x = fraction;
    fill->SetActive(fraction > 0);
  }
  if (handle) handle->anchorMin.x = handle->anchorMax.x = fraction;
}
