#pragma once

#include "engine/animation/AnimationClip.h"
#include "scenes/chef/DumoRig.h"

// Dumo's repertoire: a clip for each DumoAnimationState.
namespace dumo {

// Passing the time (DumoResting.cpp). Sulk is the Idle of a chef who has just lost.
AnimationClip Idle(const DumoRig& rig);
AnimationClip Sulk(const DumoRig& rig);
AnimationClip IdleLR(const DumoRig& rig);
AnimationClip LookDown(const DumoRig& rig);
AnimationClip Relaxed(const DumoRig& rig);

// Bad news (DumoResting.cpp).
AnimationClip Scared(const DumoRig& rig);
AnimationClip NoNoNo(const DumoRig& rig);
AnimationClip Lose(const DumoRig& rig);

// Good news (DumoCheering.cpp).
AnimationClip Clapping(const DumoRig& rig);
AnimationClip DanceLow(const DumoRig& rig);
AnimationClip DanceMedium(const DumoRig& rig);
AnimationClip DanceHigh(const DumoRig& rig);
// His arm is out of the frame between these two times.
inline constexpr float kZestroReach = 0.2f, kZestroReturn = 2.3f;
AnimationClip Zestro(const DumoRig& rig);
AnimationClip HeartEye(const DumoRig& rig);
AnimationClip Lovely(const DumoRig& rig);
AnimationClip KissHeartSend(const DumoRig& rig);
AnimationClip HeartShapeHand(const DumoRig& rig);

}  // namespace dumo
