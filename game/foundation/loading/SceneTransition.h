#pragma once

#include <string>

#include "engine/scene/Scenes.h"

// The splash scene's loader: it moves on to another scene after a while, with no cover.
class SceneTransition : public Component {
 public:
  std::string targetSceneName;
  float transitionTime = 2;

  void OnStart() override {
    After(transitionTime, [this] { Scenes::Load(targetSceneName); });
  }
};
