#pragma once

#include <string>

#include "engine/animation/AnimationClip.h"
#include "game/data/ChefTypes.h"
#include "scenes/chef/DumoRig.h"

// One of Dumo's clips, written as stage directions. Times are seconds, lengths design pixels, angles anticlockwise.
class Act {
 public:
  // From each time on, a variant of a part: "happy" for chef/eyes_happy, and "" for a part's plain sprite.
  using Looks = AnimationClip::Steps<std::string>;

  Act(const DumoRig& rig, DumoAnimationState state, float seconds);
  operator AnimationClip() const { return clip; }

  AnimationClip clip;

  Act& Turn(const Node& part, Curve degrees);
  Act& Slide(const Node& part, Curve x);
  Act& Lift(const Node& part, Curve y);
  Act& Grow(const Node& part, Curve scale);
  // Taller and thinner above 1, squatter and wider below.
  Act& Squash(const Node& part, const Curve& height);
  Act& Show(const Node& part, float from, float to);
  Act& Hide(const Node& part, float from, float to);

  // Features and brows move together, as if the head turned.
  Act& Look(const Curve& x);
  Act& Eyes(const Looks& looks) { return Swap(rig_.eyes, "eyes", looks); }
  Act& Mouth(const Looks& looks) { return Swap(rig_.mouth, "mouth", looks); }
  Act& Brows(const Looks& looks) { return Swap(rig_.brows, "brows", looks); }
  // An arm's variant may be its twin's, such as "left_wave" on the right shoulder, which bends it inward. For either
  // arm a positive angle swings it outward and up.
  Act& Left(const Looks& looks, const Curve& raise);
  Act& Right(const Looks& looks, const Curve& raise);

  // One particle, or `count`, at each step from `from` to `to`.
  Act& Emit(const Ref<ParticleSystem>& particles, float from, float to, float step, int count = 1);

 private:
  Act& Swap(const Node& part, const std::string& stem, const Looks& looks);

  const DumoRig& rig_;
};

// Goes from `first` to `second` and back every `period`, for that many seconds.
Curve Sway(float first, float second, float period, float seconds);
// Leaves `rest` at `from`, swings between the two values every `period`, and is back at `to`.
Curve Burst(float rest, float first, float second, float period, float from, float to);
// Eases from `rest` to `value`, and back by `to`.
Curve Hold(float rest, float value, float from, float to);
