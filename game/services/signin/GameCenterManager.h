#pragma once

#include "game/services/signin/GamesPlatformSignIn.h"

// The sign-in manager of the other phone platform. The game signs nobody in there, so its attempt never ends and
// nothing may wait for it.
class GameCenterManager : public GamesPlatformSignIn {
 public:
  static inline Ref<GameCenterManager> Instance;

  void OnCreate() override { KeepFirstInstance(Instance); }
  void Login() {}
};
