#pragma once

#include "engine/scene/Component.h"

// The game scene's developer switches, all off in a new scene.
class TestManager : public Component {
 public:
  static inline Ref<TestManager> Instance;

  bool TEST_HOLOGRAM_ORDER = false;
  // The level's end counts as a win, whatever the goals.
  bool TEST_WIN = false;

  void TEST_END_LEVEL_WITH_SUCCESS();
  // Completes the current quest.
  void TEST_COMPLETED_AND_UPDATE_DISPLAY();

  void OnCreate() override { Instance = this; }
};
