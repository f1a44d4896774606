// Dumo celebrating. The clips that are played several times in a row end in the pose that they begin with.

#include "scenes/chef/Act.h"
#include "scenes/chef/DumoClips.h"

namespace dumo {

using State = DumoAnimationState;

AnimationClip Clapping(const DumoRig& rig) {
  // Three claps in a second: the arms are at 30 degrees at 1/6, 1/2 and 5/6 of the clip, and back
  // at 5 when it ends.
  const Curve hands = Sway(5, 30, 1.0f / 3, 1);
  // Each spell with the hands together is 0.15 long and centred on a peak of `hands`. The arms
  // take opposite arguments, so that each borrows its twin's sprite and bends inward when they
  // meet.
  const auto inAndOut = [](const char* apart, const char* together) {
    return Act::Looks{{0, apart},     {0.09f, together}, {0.24f, apart}, {0.42f, together},
                      {0.57f, apart}, {0.75f, together}, {0.9f, apart}};
  };
  return Act(rig, State::Clapping, 1)
      .Squash(rig.body, Sway(1.02f, 0.97f, 1.0f / 3, 1))
      .Turn(rig.head, Sway(-4, 4, 1, 1))
      .Eyes({{0, "happy"}})
      .Mouth({{0, "laugh"}})
      .Left(inAndOut("left_wave", "right_wave"), hands)
      .Right(inAndOut("right_wave", "left_wave"), hands)
      .Emit(rig.sparks, 0.16f, 1, 1.0f / 3, 2);
}

// Nods along with his thumbs up.
AnimationClip DanceLow(const DumoRig& rig) {
  // The body leans once a second and bounces twice in that time. The arms run the same swing in
  // opposite order, so one thumb rises as the other sinks. Every period divides the 2 seconds
  // evenly, which is what lets the dance repeat without a jump.
  return Act(rig, State::DanceLow, 2)
      .Turn(rig.body, Sway(-4, 4, 1, 2))
      .Squash(rig.body, Sway(0.97f, 1.02f, 0.5f, 2))
      .Lift(rig.head, Sway(-8, 2, 0.5f, 2))
      .Eyes({{0, "happy"}, {1, "wink"}, {1.5f, "happy"}})
      .Left({{0, "left_thumb"}}, Sway(0, 32, 1, 2))
      .Right({{0, "right_thumb"}}, Sway(32, 0, 1, 2))
      .Emit(rig.notes, 0.2f, 2, 0.5f);
}

// A folk dance: arms spread wide, stepping from side to side with a shake of the shoulders.
AnimationClip DanceMedium(const DumoRig& rig) {
  // One step to each side takes the whole 2.4 seconds, with four hops on the way. Feet and body
  // turn against each other at the same pace, which makes the twist, and the arms trade places
  // between 65 and 115 degrees. The eyes change sides at 1.2, as he passes the middle.
  return Act(rig, State::DanceMedium, 2.4f)
      .Slide(rig.figure, {{0, 0, -130, -130}, {0.6f, -34}, {1.8f, 34}, {2.4f, 0, -130, -130}})
      .Lift(rig.figure, Sway(0, 14, 0.6f, 2.4f))
      .Turn(rig.feet, Sway(-7, 7, 1.2f, 2.4f))
      .Turn(rig.body, Sway(7, -7, 1.2f, 2.4f))
      .Slide(rig.head, Sway(12, -12, 0.6f, 2.4f))
      .Turn(rig.head, Sway(-7, 7, 1.2f, 2.4f))
      .Lift(rig.brows, Sway(0, 8, 0.3f, 2.4f))
      .Eyes({{0, "left"}, {1.2f, "right"}})
      .Mouth({{0, "open"}})
      .Left({{0, "left"}}, Sway(65, 115, 1.2f, 2.4f))
      .Right({{0, "right"}}, Sway(115, 65, 1.2f, 2.4f))
      .Emit(rig.notes, 0.1f, 2.4f, 0.3f);
}

// Leaps about with a skewer in each fist, and ends on a pirouette.
AnimationClip DanceHigh(const DumoRig& rig) {
  Act act(rig, State::DanceHigh, 2);
  // Goes to the clip directly, because Act has no call that scales the width alone. Passing
  // through -1 and back reads as a full turn. It takes place during the last leap, which peaks at
  // 1.75, and starts as the figure's tilt returns to 0 at 1.5.
  act.clip.Animate(rig.figure, Channel::ScaleX, {{1.5f, 1}, {1.72f, -1}, {1.94f, 1}});
  // The hat runs on the leap's period but peaks at 0.37, 0.87 and so on, 0.12 after the body, so
  // it seems to fly up and be caught. The body is squat on the ground and stretched at the top,
  // because its squash uses the same period as the lift.
  return act.Lift(rig.figure, Sway(0, 52, 0.5f, 2))
      .Turn(rig.figure, {{0, 0}, {0.25f, 8}, {0.75f, -8}, {1.25f, 8}, {1.5f, 0}})
      .Squash(rig.body, Sway(0.88f, 1.06f, 0.5f, 2))
      .Lift(rig.hat, Burst(0, 0, 26, 0.5f, -0.06f, 2.05f))
      .Turn(rig.moustache, Sway(-7, 7, 0.5f, 2))
      .Eyes({{0, "star"}})
      .Mouth({{0, "laugh"}})
      .Left({{0, "left_skewer"}}, Sway(-38, 4, 0.5f, 2))
      .Right({{0, "right_skewer"}}, Sway(-38, 4, 0.5f, 2))
      .Emit(rig.sparks, 0.1f, 2, 0.25f, 2);
}

// Reaches far out to dust the orders with spice, with a showman's wink.
AnimationClip Zestro(const DumoRig& rig) {
  // The plain right arm is hidden for exactly as long as the jointed one is shown; if the times
  // differed, he would have two right arms or none. The hand shakes from 0.68 to about 2, and the
  // spice falls from 0.7 to 2 to match. Moving the reach also means moving kZestroReach and
  // kZestroReturn, which time the mask in the hatch.
  return Act(rig, State::Zestro, 2.6f)
      .Hide(rig.right, 0.05f, 2.55f)
      .Show(rig.upperArm, 0.05f, 2.55f)
      .Turn(rig.upperArm, {{0, -70}, {0.55f, 32}, {2.1f, 32}, {2.6f, -70}})
      .Turn(rig.lowerArm, {{0, 0}, {0.35f, 90}, {0.65f, 28}, {2.1f, 28}, {2.35f, 70}, {2.6f, 0}})
      .Turn(rig.hand, Burst(0, -95, -65, 0.2f, 0.5f, 2.2f))
      .Turn(rig.body, Hold(0, -4, 0.2f, 2.5f))
      .Turn(rig.head, Hold(0, 12, 0.3f, 2.5f))
      .Look(Hold(0, 12, 0.2f, 1.7f))
      .Eyes({{0, "right"}, {1.6f, "wink"}, {2.4f, "open"}})
      .Brows({{0, "angry"}, {1.6f, ""}})
      .Mouth({{0, "kiss"}, {1.6f, "laugh"}})
      .Left({{0, "left"}}, Hold(0, -45, 0, 2.6f))
      .Emit(rig.spice, 0.7f, 2, 0.06f, 2);
}

// His eyes turn into beating hearts.
AnimationClip HeartEye(const DumoRig& rig) {
  // The eyes, hat and hands share this period and span, so they beat together: up at 0.18, down at
  // 0.38, and at rest again at 2.
  const Curve hands = Burst(0, 22, 8, 0.4f, 0, 2);
  return Act(rig, State::HeartEye, 2)
      .Grow(rig.eyes, Burst(1, 1.4f, 1.05f, 0.4f, 0, 2))
      .Grow(rig.head, Hold(1, 1.1f, 0, 2))
      .Lift(rig.brows, Hold(0, 14, 0, 2))
      .Lift(rig.hat, Burst(0, 22, 8, 0.4f, 0, 2))
      .Eyes({{0, "heart"}})
      .Mouth({{0, "laugh"}})
      .Left({{0, "left_wave"}}, hands)
      .Right({{0, "right_wave"}}, hands);
}

// Blushes and sways with his hands clasped under his chin.
AnimationClip Lovely(const DumoRig& rig) {
  // The arms wear each other's sprites to bend inward, so 40 degrees, not 0, is where they start
  // and finish.
  const Curve hands = Hold(40, 12, 0, 2.4f);
  // The head follows the body 0.08 later, which softens the sway. The eyes flutter between 1 and
  // 1.36 before they settle on happy.
  return Act(rig, State::Lovely, 2.4f)
      .Turn(rig.body, Burst(0, 7, -7, 1.3f, 0, 2.4f))
      .Turn(rig.head, Burst(0, 11, -11, 1.3f, 0.08f, 2.4f))
      .Show(rig.blush, 0.1f, 2.3f)
      .Eyes({{0, "closed"}, {1, "open"}, {1.12f, "closed"}, {1.24f, "open"}, {1.36f, "happy"}})
      .Brows({{0, "sad"}})
      .Left({{0, "right_thumb"}}, hands)
      .Right({{0, "left_thumb"}}, hands)
      .Emit(rig.hearts, 0.2f, 1.8f, 0.2f);
}

// The chef's kiss, blown to the guests.
AnimationClip KissHeartSend(const DumoRig& rig) {
  // At 0.95 everything lets go at once: the single kiss leaves, the eye winks, and the hand
  // changes from the inward sprite to the outward one. The two sprites bend opposite ways, so the
  // angle jumps from -50 to 60 within 0.01 to keep the hand's move from showing as a sweep.
  return Act(rig, State::KissHeartSend, 2.2f)
      .Turn(rig.body, {{0, 0}, {0.8f, 7}, {1.05f, -8}, {1.9f, -5}, {2.2f, 0}})
      .Squash(rig.head, {{0.3f, 1}, {0.85f, 0.92f}, {1, 1.07f}, {1.25f, 1}})
      .Grow(rig.mouth, {{0.2f, 1}, {0.9f, 1.5f}, {1.1f, 1}})
      .Look(Hold(0, 13, 0.85f, 2.2f))
      .Eyes({{0, "closed"}, {0.95f, "wink"}})
      .Mouth({{0, "kiss"}, {1.4f, "smile"}})
      .Right({{0, "left_wave"}, {0.95f, "right_wave"}, {2.1f, "right"}},
             {{0, 50}, {0.35f, -5}, {0.8f, -5}, {0.94f, -50}, {0.95f, 60}, {1.15f, -10}, {1.9f, 0}})
      .Emit(rig.kiss, 0.95f, 0.95f, 1);
}

// Makes a heart with his hands and holds it out, beating.
AnimationClip HeartShapeHand(const DumoRig& rig) {
  const Curve arms = Hold(0, -75, 0, 2.2f);
  // The arms reach -75 at 0.18 and leave it at 2.02, and between those times the heart-shaped pair
  // replaces them. The times follow from the easing in Hold, so a change there or in the clip's
  // length must be carried over to the Show and Hide calls. The hearts leave at 0.36, 0.86 and
  // 1.36, each time on a peak of the beat.
  return Act(rig, State::HeartShapeHand, 2.2f)
      .Left({{0, "left"}}, arms)
      .Right({{0, "right"}}, arms)
      .Hide(rig.left, 0.18f, 2.02f)
      .Hide(rig.right, 0.18f, 2.02f)
      .Show(rig.heartArms, 0.18f, 2.02f)
      .Grow(rig.heartArms, Burst(1, 1.18f, 1.02f, 0.5f, 0.18f, 2))
      .Lift(rig.figure, Hold(0, 26, 0, 2.2f))
      .Turn(rig.head, Hold(0, -10, 0.1f, 2.2f))
      .Eyes({{0, "happy"}})
      .Mouth({{0, "open"}})
      .Emit(rig.hearts, 0.36f, 1.4f, 0.5f, 4);
}

}  // namespace dumo
