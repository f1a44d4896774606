#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

// Keeps its object, under a canvas, as wide as the window.
class WindowWide : public Component {
 public:
  void OnCreate() override { OnFrame(); }
  void OnFrame() override { Object()->sizeDelta.x = Camera::Main().VisibleWorld().Size().x * kPixelsPerUnit; }
};
