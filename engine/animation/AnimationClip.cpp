/*
 * Turns curves and step lists into tracks, each a pair of closures: one writes the value for a
 * given time, the other puts back what was found when the track was added. Sample and Restore run
 * them in the order of adding, so the later of two tracks on one value wins. Events are kept
 * apart: Sample never fires them, and the caller asks EventsBetween for those that are due. Adding
 * a track to an object reads it at once, so its components must already be in place.
 */
#include "engine/animation/AnimationClip.h"

#include <cmath>

#include "engine/core/EnumNames.h"
#include "engine/render/Canvas.h"

namespace {

// A channel's number inside an object, and whether a key adds to, scales or replaces what was there.
struct Property {
  enum class Mode { Add, Multiply, Replace };
  float* value;
  Mode mode;
};

Property PropertyOf(SceneObject& object, Channel channel) {
  using enum Property::Mode;
  switch (channel) {
    case Channel::OffsetX:
      return {&object.anchoredPosition.x, Add};
    case Channel::OffsetY:
      return {&object.anchoredPosition.y, Add};
    case Channel::ScaleX:
      return {&object.localScale.x, Multiply};
    case Channel::ScaleY:
      return {&object.localScale.y, Multiply};
    case Channel::Angle:
      return {&object.localAngles.z, Add};
    case Channel::Alpha:
      if (const auto group = object.Get<CanvasGroup>()) return {&group->alpha, Replace};
      return {&object.Get<Drawable>()->color.a, Replace};
    default:
      ThrowOutOfRange("channel", channel);
  }
}

template <class T>
const T& StepAt(const AnimationClip::Steps<T>& steps, float time) {
  // Finds the first step later than `time`; the one before it is in force. With steps at 0 and
  // 0.5, a time of exactly 0.5 already gives the second.
  const auto after = std::ranges::upper_bound(steps, time, {}, &std::pair<float, T>::first);
  // Before the first step its value is used all the same. An empty list throws here, through
  // at(0).
  return after == steps.begin() ? steps.at(0).second : after[-1].second;
}

}  // namespace

AnimationClip& AnimationClip::Looping() {
  loop = true;
  return *this;
}

AnimationClip& AnimationClip::Animate(const Node& target, Channel channel, Curve curve) {
  // Two tracks, so that x and y each keep their own rest value and an object scaled unevenly keeps
  // its proportions.
  if (channel == Channel::Scale) return Animate(target, Channel::ScaleX, curve).Animate(target, Channel::ScaleY, curve);
  // The pointer is good for as long as the object is, since components only go with their object.
  const auto [value, mode] = PropertyOf(*target, channel);
  const float rest = *value;
  // One formula, offset + factor * curve, serves all three modes. With a rest of 5 and a curve
  // value of 2, Add gives 5 + 1 * 2 = 7, Multiply gives 0 + 5 * 2 = 10 and Replace gives 0 + 1 * 2
  // = 2.
  const float offset = mode == Property::Mode::Add ? rest : 0, factor = mode == Property::Mode::Multiply ? rest : 1;
  const auto write = [target, value](float number) {
    // A target that is gone tests false, which keeps the raw pointer into it from being used.
    if (target) *value = number;
  };
  tracks_.push_back({[=, curve = std::move(curve)](float time) { write(offset + factor * curve.Evaluate(time)); },
                     [=] { write(rest); }});
  return *this;
}

AnimationClip& AnimationClip::Show(const Node& target, Steps<bool> active) {
  const auto write = [target](bool shown) {
    if (target) target->SetActive(shown);
  };
  tracks_.push_back({[write, steps = std::move(active)](float time) { write(StepAt(steps, time)); },
                     [write, rest = target->IsActiveSelf()] { write(rest); }});
  return *this;
}

AnimationClip& AnimationClip::Swap(const Node& target, Steps<Sprite> sprites) {
  const Ref<Drawable> drawable = target->Get<Drawable>();
  const auto write = [drawable](Sprite sprite) {
    if (drawable) drawable->sprite = sprite;
  };
  tracks_.push_back({[write, steps = std::move(sprites)](float time) { write(StepAt(steps, time)); },
                     [write, rest = drawable->sprite] { write(rest); }});
  return *this;
}

AnimationClip& AnimationClip::Drive(Curve curve, Callback<float> write) {
  // Restoring does nothing here, as the clip only has a function to write with and cannot know the
  // earlier value.
  tracks_.push_back(
      {[curve = std::move(curve), write = std::move(write)](float time) { write(curve.Evaluate(time)); }, [] {}});
  return *this;
}

AnimationClip& AnimationClip::Event(float time, Callback<> handler) {
  events_.emplace_back(time, std::move(handler));
  return *this;
}

void AnimationClip::Sample(float time) const {
  // A loop wraps round: with a length of 0.4, time 1.0 samples at 0.2. Otherwise the time is held
  // at the clip's end. The check on length keeps fmod from dividing by zero.
  const float within = loop && length > 0 ? std::fmod(time, length) : std::min(time, length);
  for (const Track& track : tracks_) track.sample(within);
}

void AnimationClip::Restore() const {
  for (const Track& track : tracks_) track.restore();
}

std::vector<Callback<>> AnimationClip::EventsBetween(float from, float to) const {
  std::vector<Callback<>> due;
  for (const auto& [time, handler] : events_) {
    // Counts the loops to skip so that `next` is the event's first time after `from`. For an event
    // at 0.1 in a clip of 0.4, from 1.0: floor(0.9 / 0.4) + 1 = 3, so next is 0.1 + 3 * 0.4 = 1.3.
    // The max keeps an event that is still ahead in the first loop at its own time.
    const float loopsPassed = loop && length > 0 ? std::max(0.0f, std::floor((from - time) / length) + 1) : 0;
    const float next = time + loopsPassed * length;
    // The test against `from` matters for clips that do not loop, where an event already passed
    // keeps its old time.
    if (next > from && next <= to) due.push_back(handler);
  }
  return due;
}
