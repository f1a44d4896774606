#pragma once

#include "engine/ui/Control.h"

// Reports a tap on its object's rectangle.
class Button : public Control {
 public:
  Signal<> onClick;

  void HandleClick(const PointerEvent&) override {
    if (Responds()) onClick.Emit();
  }
};
