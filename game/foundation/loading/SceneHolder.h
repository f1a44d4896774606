#pragma once

#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Runtime.h"
#include "game/data/ScreenTypes.h"

// Where the player came from.
struct SceneHolder {
  static SceneHolder& Get() { return PerRun<SceneHolder>(); }
  static std::string GetSceneName(SceneNames scene) { return EnumName(scene); }

  // The scene that the last transition left; empty before the first.
  std::string PreviousSceneName;
};
