#include "engine/ui/Toggle.h"

void Toggle::SetOn(bool isOn) {
  if (isOn == isOn_) return;
  isOn_ = isOn;
  Show();
  onValueChanged.Emit(isOn);
}

void Toggle::HandleClick(const PointerEvent&) {
  if (Responds()) SetOn(!isOn_);
}

void Toggle::Show() const {
  if (onLook) onLook->SetActive(isOn_);
  if (offLook) offLook->SetActive(!isOn_);
}
