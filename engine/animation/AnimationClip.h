#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

// Keyframes and events over the objects of one instance, with times in seconds:
//
//   AnimationClip("Hop", 0.4f).Animate(body, Channel::OffsetY, {{0, 0}, {0.2f, 30}, {0.4f, 0}}).Looping()
class AnimationClip {
 public:
  enum class Channel {
    OffsetX,  // from where the object stood when the track was added
    OffsetY,
    Scale,  // x and y together, as a factor of the scale it had then
    ScaleX,
    ScaleY,
    Angle,  // degrees added to the z angle it had then
    Alpha,  // of the object's CanvasGroup, or else of its Drawable
  };
  template <class T>
  using Steps = std::vector<std::pair<float, T>>;

  explicit AnimationClip(std::string clipName, float seconds = 0) : name(std::move(clipName)), length(seconds) {}

  std::string name;
  float length;
  bool loop = false;

  AnimationClip& Looping();
  AnimationClip& Animate(const Node& target, Channel channel, Curve curve);
  // Each step holds from its time until the next.
  AnimationClip& Show(const Node& target, Steps<bool> active);
  AnimationClip& Swap(const Node& target, Steps<Sprite> sprites);
  // Any other value.
  AnimationClip& Drive(Curve curve, Callback<float> write);
  // Fires each time the clip passes `time`.
  AnimationClip& Event(float time, Callback<> handler);

  void Sample(float time) const;
  // Puts back what the tracks found when they were added.
  void Restore() const;
  // The handlers of the events after `from` up to and including `to`; both count on through the loops.
  std::vector<Callback<>> EventsBetween(float from, float to) const;

 private:
  struct Track {
    std::function<void(float time)> sample;
    std::function<void()> restore;
  };
  std::vector<Track> tracks_;
  std::vector<std::pair<float, Callback<>>> events_;
};

using Channel = AnimationClip::Channel;
