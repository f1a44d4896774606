#pragma once

#include "engine/scene/Component.h"

class Drawable;

// Answers the events of the chef's Zestro clip, in which he reaches an arm out of his frame to sprinkle the spice.
class DumoZestroAnimationHandler : public Component {
 public:
  Ref<Drawable> hand, upperArm, lowerArm;

  // Takes the arm out of the frame, or back into it.
  void SetMaskInside();
  // Puts the arm back into the frame.
  void DisableArmMask();
  // Puts the arm away for good.
  void DisableArm();

 private:
  void PlaceArm(bool isInside);
};
