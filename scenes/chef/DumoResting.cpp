// Dumo passing the time, and taking bad news.

#include "scenes/chef/Act.h"
#include "scenes/chef/DumoClips.h"

namespace dumo {

using State = DumoAnimationState;

// Breathes, blinks, and twitches his moustache.
AnimationClip Idle(const DumoRig& rig) {
  // The length is three breaths of 2.4 seconds, and the arms move with them. Each curve ends on
  // its starting value, so the loop has no seam. The blinks last 0.12 and come at uneven times, so
  // they do not look mechanical.
  return Act(rig, State::Idle, 7.2f)
      .Squash(rig.body, Sway(1, 1.025f, 2.4f, 7.2f))
      .Turn(rig.head, {{0, 0}, {1.8f, 2.5f}, {5, -2.5f}, {7.2f, 0}})
      .Turn(rig.moustache, Burst(0, 6, -6, 0.24f, 3.6f, 4.4f))
      .Eyes({{0, "open"}, {2, "closed"}, {2.12f, "open"}, {5.4f, "closed"}, {5.52f, "open"}})
      .Left({{0, "left"}}, Sway(0, 4, 2.4f, 7.2f))
      .Right({{0, "right"}}, Sway(0, 4, 2.4f, 7.2f))
      .clip.Looping();
}

AnimationClip Sulk(const DumoRig& rig) {
  // Uses Idle's state, and so its name, to stand in for it in an animator. The hat's single key
  // keeps it tilted throughout, and one slow breath fills the 3 seconds so that the loop closes.
  return Act(rig, State::Idle, 3)
      .Squash(rig.body, Sway(0.96f, 0.99f, 3, 3))
      .Lift(rig.head, Sway(-12, -6, 3, 3))
      .Turn(rig.hat, {{0, 14}})
      .Eyes({{0, "sad"}, {2, "closed"}, {2.3f, "sad"}})
      .Brows({{0, "sad"}})
      .Mouth({{0, "sad"}})
      .clip.Looping();
}

// Looks out for guests, one way and then the other, and waves at one.
AnimationClip IdleLR(const DumoRig& rig) {
  // The eyes and face lead and the body follows about 0.1 later. A blink from 1.2 to 1.32 covers
  // the change from left to right. The waving sprite lasts from 1.9 to 3.1, the same span as its
  // Burst, so the arm is at 0 whenever the sprites change.
  return Act(rig, State::IdleLR, 3.4f)
      .Look({{0, 0}, {0.3f, -16}, {1.1f, -16}, {1.5f, 16}, {3, 16}, {3.4f, 0}})
      .Turn(rig.body, {{0, 0}, {0.4f, 5}, {1.1f, 5}, {1.6f, -5}, {3, -5}, {3.4f, 0}})
      .Lift(rig.brows, Hold(0, 7, 1.7f, 3.1f))
      .Eyes({{0, "open"}, {0.1f, "left"}, {1.2f, "closed"}, {1.32f, "right"}, {3.2f, "open"}})
      .Mouth({{0, "smile"}, {1.9f, "open"}, {3, "smile"}})
      .Right({{0, "right"}, {1.9f, "right_wave"}, {3.1f, "right"}}, Burst(0, 24, -6, 0.36f, 1.9f, 3.1f));
}

// Leans over the sill to study the board, and points something out.
AnimationClip LookDown(const DumoRig& rig) {
  // Head, face, brows and hat are lowered by separate amounts, which tips the features downward
  // instead of just moving the head. The pointing arm needs another angle than the hanging one, so
  // it jumps by 55 degrees within 0.01 as the sprite comes in at 1.2 and again as it goes at 2.4.
  // In between, it jabs twice at -15.
  return Act(rig, State::LookDown, 2.6f)
      .Squash(rig.body, Hold(1, 0.95f, 0, 2.6f))
      .Lift(rig.head, Hold(0, -20, 0, 2.6f))
      .Lift(rig.face, Hold(0, -10, 0, 2.6f))
      .Lift(rig.hat, Hold(0, -10, 0.1f, 2.6f))
      .Lift(rig.brows, Hold(0, -12, 0, 2.6f))
      .Turn(rig.head, {{0, 0}, {0.7f, 6}, {1.5f, -7}, {2.3f, -7}, {2.6f, 0}})
      .Eyes({{0, "open"}, {0.1f, "down"}, {2.45f, "open"}})
      .Mouth({{0, "smile"}, {1.2f, "o"}, {2.3f, "smile"}})
      .Right({{0, "right"}, {1.2f, "right_point"}, {2.4f, "right"}},
             {{1.19f, 0}, {1.2f, -55}, {1.5f, -15}, {1.7f, -30}, {1.9f, -15}, {2.39f, -55}, {2.4f, 0}});
}

// A long stretch, and a contented sigh with his hands on his belly.
AnimationClip Relaxed(const DumoRig& rig) {
  // Both arms go up to 135 for the stretch, then drop past their rest to -60, inward over the
  // belly. The small rise to -48 and back is the sigh.
  const Curve arms{{0, 0}, {0.7f, 125}, {1.2f, 135}, {1.7f, -60}, {2, -48}, {2.3f, -60}, {2.7f, -55}, {3, 0}};
  // The body is tallest at 1.1, just before the arms are, and sinks to 0.94 at 1.7 as they land.
  // The mouth opens for the yawn from 0.2 to 1.4 and swells to 1.6 within that time.
  return Act(rig, State::Relaxed, 3)
      .Squash(rig.body, {{0, 1}, {1.1f, 1.09f}, {1.7f, 0.94f}, {2.6f, 0.96f}, {3, 1}})
      .Turn(rig.head, {{0, 0}, {1, -5}, {1.9f, 9}, {2.7f, 9}, {3, 0}})
      .Grow(rig.mouth, {{0.2f, 1}, {0.9f, 1.6f}, {1.4f, 1}})
      .Eyes({{0, "open"}, {0.15f, "closed"}, {2.85f, "open"}})
      .Mouth({{0, "smile"}, {0.2f, "o"}, {1.4f, "smile"}})
      .Left({{0, "left"}}, arms)
      .Right({{0, "right"}}, arms);
}

// Jumps out of his hat, then ducks and trembles.
AnimationClip Scared(const DumoRig& rig) {
  // A period of 0.1 with only 8 degrees between the extremes makes this a tremble and not a wave.
  const Curve hands = Burst(0, 38, 30, 0.1f, 0, 2);
  // The figure lands at 0.34, but the hat climbs until 0.28 and comes down only at 0.62, so it
  // hangs in the air above him. The sideways shaking starts at 0.38, once he has landed. The drop
  // slides down over the same span in which it is shown.
  return Act(rig, State::Scared, 2)
      .Lift(rig.figure, {{0, 0}, {0.14f, 30}, {0.34f, 0}})
      .Slide(rig.figure, Burst(0, -5, 5, 0.1f, 0.2f, 1.9f))
      .Squash(rig.body, {{0, 1}, {0.14f, 1.1f}, {0.45f, 0.88f}, {1.7f, 0.88f}, {2, 1}})
      .Lift(rig.hat, {{0, 0}, {0.28f, 80}, {0.62f, 0}})
      .Turn(rig.hat, {{0, 0}, {0.3f, -24}, {0.62f, 6}, {2, 0}})
      .Show(rig.drop, 0.5f, 1.9f)
      .Lift(rig.drop, {{0.5f, 0}, {1.9f, -40}})
      .Eyes({{0, "wide"}})
      .Brows({{0, "sad"}})
      .Mouth({{0, "o"}})
      .Left({{0, "left_wave"}}, hands)
      .Right({{0, "right_wave"}}, hands);
}

// Shakes his head and wags a finger.
AnimationClip NoNoNo(const DumoRig& rig) {
  // Face, head and finger share a period of 0.4, so they shake in step, while the hat starts 0.06
  // later and trails behind. The right arm rests at -40 like the left, so he begins and ends with
  // both arms drawn in, and the finger wags between 72 and 42.
  return Act(rig, State::NoNoNo, 1.6f)
      .Look(Burst(0, -17, 17, 0.4f, 0, 1.6f))
      .Turn(rig.head, Burst(0, 4, -4, 0.4f, 0, 1.6f))
      .Turn(rig.hat, Burst(0, -6, 6, 0.4f, 0.06f, 1.6f))
      .Eyes({{0, "angry"}, {0.5f, "closed"}, {1.1f, "angry"}})
      .Brows({{0, "angry"}})
      .Mouth({{0, "sad"}})
      .Left({{0, "left"}}, Hold(0, -40, 0, 1.6f))
      .Right({{0, "right_point"}}, Burst(-40, 72, 42, 0.4f, 0, 1.6f));
}

// Can't believe it, sags, and sobs into his hands.
AnimationClip Lose(const DumoRig& rig) {
  // The span matches the one in which the arms wear each other's sprites, from 0.9 to 3. The
  // angles are at 0 when the sprites change, and the negative swings bring the hands in to his
  // face.
  const Curve hands = Burst(0, -38, -30, 0.36f, 0.9f, 3);
  // Unlike the other clips of bad news, this one does not return to its first pose. It finishes
  // with the body at 0.96, the head at -12 and the hat at 14, which are the values Sulk starts
  // from, so the one can follow the other without a jump. If either changes, change both.
  return Act(rig, State::Lose, 3.4f)
      .Squash(rig.body, {{0, 1}, {0.3f, 1.06f}, {0.9f, 0.92f}, {2.8f, 0.92f}, {3.4f, 0.96f}})
      .Lift(rig.head, Burst(-12, -22, -10, 0.36f, 0.7f, 3.2f))
      .Turn(rig.hat, {{0.5f, 0}, {1, 19}, {1.2f, 14}})
      .Show(rig.drop, 1, 3.2f)
      .Slide(rig.drop, {{0, -170}})
      .Lift(rig.drop, {{1, -50}, {2, -150}, {2.01f, -50}, {3.2f, -170}})
      .Eyes({{0, "wide"}, {0.55f, "sad"}, {1.1f, "closed"}, {2.9f, "sad"}})
      .Brows({{0, "sad"}})
      .Mouth({{0, "o"}, {0.55f, "sad"}})
      .Left({{0, "left"}, {0.9f, "right_wave"}, {3, "left"}}, hands)
      .Right({{0, "right"}, {0.9f, "left_wave"}, {3, "right"}}, hands);
}

}  // namespace dumo
