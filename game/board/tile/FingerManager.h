#pragma once

#include <vector>

#include "engine/scene/Component.h"

// Keeps the board to one finger at a time. Any further finger is ignored from its press to its lift.
class FingerManager : public Component {
 public:
  static inline Ref<FingerManager> Instance;

  int fingerLimit = 1;

  void OnCreate() override { Instance = this; }

  int FingerCount() const { return static_cast<int>(fingers_.size()); }
  bool IsFingerDown() const { return !fingers_.empty(); }
  bool IsCounted(int finger) const { return std::ranges::count(fingers_, finger) > 0; }

  // These two answer whether the finger counts.
  bool Press(int finger) {
    if (FingerCount() >= fingerLimit) return false;
    fingers_.push_back(finger);
    return true;
  }
  bool Lift(int finger) { return std::erase(fingers_, finger) > 0; }
  // For when the cells that would have heard the lifts are gone.
  void ForgetFingers() { fingers_.clear(); }

 private:
  std::vector<int> fingers_;
};
