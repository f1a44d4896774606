/*
 * Sets a control's interactable state and decides whether it reacts, by walking from its own
 * object up through the ancestors.
 */
#include "engine/ui/Control.h"

#include "engine/render/Canvas.h"

void Control::SetInteractable(bool interactable) {
  constexpr float kDimmedAlpha = 0.65f;
  interactable_ = interactable;
  if (dimmedGroup) dimmedGroup->alpha = interactable ? 1 : kDimmedAlpha;
}

bool Control::Responds() const {
  for (const SceneObject* object = Object(); object; object = object->Parent()) {
    const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
    // A disabled group blocks nothing.
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable_ && IsLive();
}
