#include "game/foundation/effects/BoingButton.h"

#include "engine/ui/Control.h"

void BoingButton::HandlePointerDown(const PointerEvent&) {
  if (const auto myButton = Object()->Get<Control>(); myButton && !myButton->IsInteractable()) return;
  Rewind();
  isWork_ = true;
  StartRoutine(_Scale(Object(), Swollen(scalePercent)));
}

void BoingButton::HandlePointerUp(const PointerEvent&) {
  if (!std::exchange(isWork_, false)) return;
  StopAllRoutines();
  StartRoutine(_Scale(Object(), InitialScale()));
}

// A button that hides itself when tapped would otherwise come back swollen.
void BoingButton::OnDisable() {
  if (HasSwollen()) Rewind();
}
