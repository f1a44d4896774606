/*
 * Turns short stage directions into animation clips. Each call on an Act adds tracks or events to
 * its public clip and returns the same Act, so a performance is one chain that converts to an
 * AnimationClip at the end. The rig is held by reference and must outlive the chain. The free
 * functions at the bottom make the curves that such chains take, and two of them share one helper
 * for their swings.
 */
#include "scenes/chef/Act.h"

#include "engine/core/EnumNames.h"

namespace {

// How long he takes to get into a pose, or out of it.
constexpr float kEase = 0.18f;

Curve Mapped(const Curve& curve, float factor, float offset = 0) {
  auto keys = curve.Keys();
  for (Curve::Key& key : keys) key.value = key.value * factor + offset;
  return Curve(std::move(keys));
}

void AddSwings(std::vector<Curve::Key>& keys, float first, float second, float period, float from, float to) {
  const int halves = static_cast<int>((to - from) / (period / 2) + 0.01f);
  for (int i = 0; i <= halves; ++i) keys.push_back({from + static_cast<float>(i) * period / 2, i % 2 ? second : first});
}

}  // namespace

Act::Act(const DumoRig& rig, DumoAnimationState state, float seconds) : clip(EnumName(state), seconds), rig_(rig) {}

Act& Act::Turn(const Node& part, Curve degrees) {
  clip.Animate(part, Channel::Angle, std::move(degrees));
  return *this;
}

Act& Act::Slide(const Node& part, Curve x) {
  clip.Animate(part, Channel::OffsetX, std::move(x));
  return *this;
}

Act& Act::Lift(const Node& part, Curve y) {
  clip.Animate(part, Channel::OffsetY, std::move(y));
  return *this;
}

Act& Act::Grow(const Node& part, Curve scale) {
  clip.Animate(part, Channel::Scale, std::move(scale));
  return *this;
}

// The width is 1.7 - 0.7 * height, so a height of 1 leaves it at 1, and 0.88 widens it to about
// 1.08.
Act& Act::Squash(const Node& part, const Curve& height) {
  clip.Animate(part, Channel::ScaleY, height).Animate(part, Channel::ScaleX, Mapped(height, -0.7f, 1.7f));
  return *this;
}

Act& Act::Show(const Node& part, float from, float to) {
  clip.Show(part, {{0, false}, {from, true}, {to, false}});
  return *this;
}

Act& Act::Hide(const Node& part, float from, float to) {
  clip.Show(part, {{0, true}, {from, false}, {to, true}});
  return *this;
}

Act& Act::Look(const Curve& x) { return Slide(rig_.face, x).Slide(rig_.brows, x); }

// The angle is negated to mirror the right arm, so one curve can serve both arms.
Act& Act::Left(const Looks& looks, const Curve& raise) {
  return Swap(rig_.left, "arm", looks).Turn(rig_.left, Mapped(raise, -1));
}

Act& Act::Right(const Looks& looks, const Curve& raise) {
  return Swap(rig_.right, "arm", looks).Turn(rig_.right, raise);
}

// Both ends count, so equal `from` and `to` give a single burst. The step must be above zero, or
// the loop never ends.
Act& Act::Emit(const Ref<ParticleSystem>& particles, float from, float to, float step, int count) {
  for (float time = from; time <= to; time += step) clip.Event(time, Bind(particles, &ParticleSystem::Emit, count));
  return *this;
}

Act& Act::Swap(const Node& part, const std::string& stem, const Looks& looks) {
  AnimationClip::Steps<Sprite> sprites;
  for (const auto& [time, look] : looks) {
    std::string name = "chef/" + stem;
    if (!look.empty()) name.append("_").append(look);
    sprites.emplace_back(time, name);
  }
  clip.Swap(part, std::move(sprites));
  return *this;
}

Curve Sway(float first, float second, float period, float seconds) {
  std::vector<Curve::Key> keys;
  AddSwings(keys, first, second, period, 0, seconds);
  return Curve(std::move(keys));
}

// The swings keep kEase clear of both ends, so the span must be at least 0.36 seconds or the keys
// fall out of order. From 0 to 2 with a period of 0.4, they run from 0.18 to 1.78, and the way
// back to `rest` takes the remaining 0.22.
Curve Burst(float rest, float first, float second, float period, float from, float to) {
  std::vector<Curve::Key> keys{{from, rest}};
  AddSwings(keys, first, second, period, from + kEase, to - kEase);
  keys.push_back({to, rest});
  return Curve(std::move(keys));
}

Curve Hold(float rest, float value, float from, float to) {
  return {{from, rest}, {from + kEase, value}, {to - kEase, value}, {to, rest}};
}
