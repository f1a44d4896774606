#pragma once

#include "engine/scene/Component.h"

class Image;

// Pulses its object's image between two opacities for as long as it is enabled.
class MyShineEffect : public Component {
 public:
  // Seconds each way.
  float time = 1;
  float max = 1, min = 0;

  Routine Effect();
  Routine ChangeAlpha(Ref<Image> image, float target, float seconds);

  void OnEnable() override { StartRoutine(Effect()); }
  void OnDisable() override { StopAllRoutines(); }
};
