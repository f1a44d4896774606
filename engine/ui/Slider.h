#pragma once

#include "engine/ui/Control.h"

// A value between two limits, shown from left to right. With `catchesTouches` off it is a progress bar.
class Slider : public Control {
 public:
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  // Both optional. The right anchor of `fill` and both anchors of `handle` follow the value across their parent; the
  // fill is hidden at the minimum.
  Node fill, handle;
  Signal<float> onValueChanged;

  float Value() const { return value_; }
  // Clamps, and reports only a real change.
  void SetValue(float value);

  void OnCreate() override;
  void HandlePointerDown(const PointerEvent& event) override { HandleDrag(event); }
  bool TakesDrag(const PointerEvent&) const override { return Responds(); }
  void HandleDrag(const PointerEvent& event) override;

 private:
  void Show() const;

  float value_ = 0;
};
