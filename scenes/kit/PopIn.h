#pragma once

#include "engine/render/Canvas.h"

namespace kit {

// Springs its object in, and fades any backdrop up, each time a canvas is switched on. It runs on real time, so a popup
// also opens over a paused game.
class PopIn : public Component {
 public:
  Ref<Canvas> canvas;
  Ref<CanvasGroup> body, backdrop;

  void OnCreate() override { Show(); }
  void OnLateFrame() override;

 private:
  void Show() const;

  float progress_ = 0;
};

}  // namespace kit
