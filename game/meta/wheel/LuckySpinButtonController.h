#pragma once

#include "engine/scene/Component.h"

class Button;
class Label;
class LuckySpin;

// The button under the wheel. While the wait lasts it is off, and counts down hours and minutes.
class LuckySpinButtonController : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { StartCounter(); }
  void StartCounter();

  Ref<Button> spinButton;
  Ref<Label> counterText, spinText;
  Ref<LuckySpin> luckySpin;

 private:
  Routine CountDown();

  RoutineHandle countdown_;
};
