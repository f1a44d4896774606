#pragma once

#include "engine/ui/PointerHandler.h"
#include "game/foundation/effects/Swelling.h"

// Keeps its object swollen while a finger is down on it, unless a control on that object is switched off.
class BoingButton : public Swelling, public PointerHandler {
 public:
  void HandlePointerDown(const PointerEvent&) override;
  void HandlePointerUp(const PointerEvent&) override;
  void OnDisable() override;
};
