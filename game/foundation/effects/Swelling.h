#pragma once

#include <optional>

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

// What a pop and a press share: the object swells by a percentage of the scale it had the first time, and returns to
// that scale. Each way takes half of `timeAnimation`.
class Swelling : public Component {
 public:
  float scalePercent = 5;
  float timeAnimation = 0.2f;
  Curve animationCurve{{0, 0, 0, 2}, {1, 1, 0, 0}};

  void OnDisable() override { StopAllRoutines(); }

 protected:
  // Cuts a running swell short and puts the initial scale back.
  void Rewind();
  Vec3 Swollen(float percent) { return InitialScale() * (1 + percent / 100); }
  Vec3 InitialScale();
  bool HasSwollen() const { return initialScale_.has_value(); }
  Routine _Scale(Node scaleThis, Vec3 toThis) const;

  bool isWork_ = false;

 private:
  std::optional<Vec3> initialScale_;
};
