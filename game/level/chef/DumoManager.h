#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/ChefTypes.h"

class DumoController;
class DumoZestroAnimationHandler;

// The one way to animate the chef. It knows his views and plays on whichever is active, one sequence at a time.
class DumoManager : public Component {
 public:
  static inline Ref<DumoManager> Instance;
  // A repeat count that outlasts the scene.
  static constexpr int kEndless = 9999;

  std::vector<Ref<DumoController>> dumoControllerList;
  Ref<DumoController> activeDumoController;
  Ref<DumoController> profileDumoController, levelEndWinDumoController, levelEndLoseDumoController;
  Ref<DumoZestroAnimationHandler> dumoZestroAnimationHandler;
  // The last state that started, and its name.
  DumoAnimationState dumoAnimationState = DumoAnimationState::Idle;
  std::string lastAnimation;

  void OnCreate() override { Instance = this; }
  void OnStart() override;

  // A request made while a sequence runs is dropped.
  void PlayAnimation(DumoAnimationState animationState, bool turnBackIdle, int repeatTime);
  // Ends the running sequence, so that the next request is not dropped.
  void Interrupt() { sequence_.Stop(); }
  // Makes the last view that is marked `isActive` the active one.
  void UpdateActiveDumo();
  // Lists every view of the scene.
  void GetDumoControllersToList();

 private:
  Routine Perform(DumoAnimationState state, bool turnBackIdle, int repeatTime);
  void PlayOnActiveView(DumoAnimationState state);

  RoutineHandle sequence_;
};
