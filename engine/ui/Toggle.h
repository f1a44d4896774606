#pragma once

#include "engine/ui/Control.h"

// A flag that a tap flips.
class Toggle : public Control {
 public:
  Signal<bool> onValueChanged;
  // Optional: shown only while it is on, and only while it is off.
  Node onLook, offLook;

  bool IsOn() const { return isOn_; }
  // Reports only a real change.
  void SetOn(bool isOn);

  void OnCreate() override { Show(); }
  void HandleClick(const PointerEvent&) override;

 private:
  void Show() const;

  bool isOn_ = false;
};
