#pragma once

#include "engine/animation/Curve.h"
#include "game/playerdata/settings/SettingsControl.h"

class ColorFunctions;
class Image;
class Slider;

// The slide toggle of the personalised ads or of energy save. Choosing a colour filter switches energy save off, so it
// redraws itself on "EnergySave".
class SettingsSliderController : public SettingsControl {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void OnClick_Slider() { Flip(); }
  void UpdateState();

  Ref<Slider> slider;
  // These two fade into each other.
  Ref<Image> handleActiveImage, handlePassiveImage;
  // Optional.
  Ref<Image> activeShadow, passiveShadow;
  Ref<ColorFunctions> colorFunctions;
  float animationTime = 0.2f;
  Curve animationCurve = Curve::EaseInOut();

 private:
  void Show() override { UpdateState(); }
  Routine FloatValueChanger(float target);

  RoutineHandle currentRoutine_;
};
