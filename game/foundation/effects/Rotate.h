#pragma once

#include "engine/scene/SceneObject.h"

// Spins its object about the vertical axis, like a coin on a table.
class Rotate : public Component {
 public:
  static constexpr float kDegreesPerSecond = 100;

  Vec3 angle{0};

  void OnStart() override { angle = Object()->Angles(); }
  void OnFrame() override {
    angle.y += kDegreesPerSecond * Time::Delta();
    Object()->SetAngles(angle);
  }
};
