#pragma once

#include "engine/ui/Label.h"

// Writes the frames of the last half second, as a rate, into the label of its object.
class FrameRateDisplay : public Component {
 public:
  void OnFrame() override {
    ++frames_;
    seconds_ += Time::RealDelta();
    if (seconds_ < 0.5f) return;
    Object()->Get<Label>()->SetText(fmt::format("{:.0f} FPS", static_cast<float>(frames_) / seconds_));
    frames_ = 0;
    seconds_ = 0;
  }

 private:
  int frames_ = 0;
  float seconds_ = 0;
};
