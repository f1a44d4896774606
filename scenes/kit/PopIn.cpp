#include "scenes/kit/PopIn.h"

#include "engine/animation/Curve.h"

namespace kit {

void PopIn::OnLateFrame() {
  constexpr float kSeconds = 0.36f;
  const float progress = canvas->IsEnabled() ? std::min(1.0f, progress_ + Time::RealDelta() / kSeconds) : 0;
  if (std::exchange(progress_, progress) != progress) Show();
}

void PopIn::Show() const {
  static const Curve kSpring{{0, 0.7f, 0, 1.6f}, {0.45f, 1.05f}, {0.75f, 0.985f}, {1, 1}};
  // Closed, it has its true size, for a screen that measures itself as it opens.
  Object()->localScale = Vec3(Vec2(progress_ == 0 ? 1 : kSpring.Evaluate(progress_)), 1);
  body->alpha = Clamp01(progress_ * 4);
  if (backdrop) backdrop->alpha = Clamp01(progress_ * 2);
}

}  // namespace kit
