#pragma once

#include "engine/ui/PointerHandler.h"
#include "engine/ui/TouchArea.h"

// The base of buttons, toggles and sliders. A control is its own touch area.
class Control : public TouchArea, public PointerHandler {
 public:
  // Its own setting. A control that is not interactable still swallows touches.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Whether it is live, and it and every group above it are interactable.
  bool Responds() const;

  // When set, this group is faded while the control is not interactable.
  Ref<class CanvasGroup> dimmedGroup;

 private:
  bool interactable_ = true;
};
