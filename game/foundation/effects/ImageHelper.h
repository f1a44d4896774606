#pragma once

#include "engine/render/Drawable.h"

// Switches masking for a whole piece of a screen.
class ImageHelper : public Component {
 public:
  // Every active image and label from this object down then shows only inside a mask, or everywhere.
  void SetMaskable(bool active) {
    for (const auto& drawable : Object()->GetAllInChildren<Drawable>()) {
      if (drawable->Object()->IsActive())
        drawable->maskInteraction = active ? MaskInteraction::InsideMask : MaskInteraction::None;
    }
  }
};
