/*
 * Stores the new flag before emitting it, so a listener that asks the toggle reads the current
 * state.
 */
#include "engine/ui/Toggle.h"

void Toggle::SetOn(bool isOn) {
  if (isOn == isOn_) return;
  isOn_ = isOn;
  onValueChanged.Emit(isOn);
}

void Toggle::HandleClick(const PointerEvent&) {
  if (Responds()) SetOn(!isOn_);
}
