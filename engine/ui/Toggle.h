#pragma once

#include "engine/ui/Control.h"

// A flag that a tap flips.
class Toggle : public Control {
 public:
  Signal<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  // Reports only a real change.
  void SetOn(bool isOn);

  void HandleClick(const PointerEvent&) override;

 private:
  bool isOn_ = false;
};
