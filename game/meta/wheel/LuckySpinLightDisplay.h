#pragma once

#include <vector>

#include "engine/scene/Component.h"

class LuckySpinLightDisplayController;

// The ring of lights around the wheel: one light chases round it, and all of them blink for a win.
class LuckySpinLightDisplay : public Component {
 public:
  void ActivateSpinningLights() { Run(Chase()); }
  void ActivateWinningLights() { Run(Blink()); }
  void StopLightRoutine() { lightRoutine_.Stop(); }

  std::vector<Ref<LuckySpinLightDisplayController>> wheelLights;

 private:
  void Run(Routine pattern);
  void SetAll(bool isLit) const;
  Routine Chase();
  Routine Blink();

  RoutineHandle lightRoutine_;
};
