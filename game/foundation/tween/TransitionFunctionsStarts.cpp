/*
 * These calls return without waiting for the tween: each builds a routine from its arguments,
 * passes it to StartRoutine and keeps no handle to it. Delays, default curves and start values are
 * settled in the routine forms, so a change in timing belongs there.
 */
#include "game/foundation/tween/TransitionFunctions.h"

// The operations that start their routine form on the component.

void TransitionFunctions::Move(Node moveThis, Node toThis, float delay, float time, Curve curve, Callback<> onFinish) {
  // A second move of the same object does not replace the first; both go on writing its position
  // while they overlap.
  StartRoutine(_Move(moveThis, toThis, delay, time, curve, onFinish));
}

void TransitionFunctions::Move(Node moveThis, Vec3 toThis, float delay, float time, Curve curve, Callback<> onFinish) {
  StartRoutine(_Move(moveThis, toThis, delay, time, curve, onFinish));
}

// The end is measured in the parent's space, unlike the world position that Move takes.
void TransitionFunctions::MoveLocal(Node moveThis, Vec3 toThis, float delay, float time, Curve curve,
                                    Callback<> onFinish) {
  StartRoutine(_MoveLocal(moveThis, toThis, delay, time, curve, onFinish));
}

// Once the delay ends, moveThis also takes over the pivot and anchors of toThis, and keeps them
// after the tween.
void TransitionFunctions::MoveUI(Node moveThis, Node toThis, float delay, float time, Curve curve) {
  StartRoutine(_MoveUI(moveThis, toThis, delay, time, curve));
}

void TransitionFunctions::MoveUI(Node moveThis, Vec3 toThis, float delay, float time, Curve curve) {
  StartRoutine(_MoveUI(moveThis, toThis, delay, time, curve));
}

// Drives anchoredPosition, so toThis is not a local position as in MoveUI.
void TransitionFunctions::MoveUIAnchoredPos(Node moveThis, Vec2 toThis, float delay, float time, Curve curve) {
  StartRoutine(_MoveUIAnchoredPos(moveThis, toThis, delay, time, curve));
}

// Aims no further than 180 degrees from the start on each axis, even if toThis turns meanwhile.
void TransitionFunctions::Rotate(Node rotateThis, Node toThis, float delay, float time, Curve curve) {
  StartRoutine(_Rotate(rotateThis, toThis, delay, time, curve));
}

// Angles are blended as given, so going from 0 to 720 makes two full turns.
void TransitionFunctions::Rotate(Node rotateThis, Vec3 toThis, float delay, float time, Curve curve) {
  StartRoutine(_Rotate(rotateThis, toThis, delay, time, curve));
}

// Follows the scale of toThis at each step, so a target that is itself being scaled still sets the
// end.
void TransitionFunctions::Scale(Node scaleThis, Node toThis, float delay, float time, Curve curve) {
  StartRoutine(_Scale(scaleThis, toThis, delay, time, curve));
}

void TransitionFunctions::Scale(Node scaleThis, Vec3 toThis, float delay, float time, Curve curve) {
  StartRoutine(_Scale(scaleThis, toThis, delay, time, curve));
}

// Changes the size in the label's style and leaves its other style values as they are.
void TransitionFunctions::ChangeTextFont(Ref<Label> scaleThis, float toThis, float delay, float time, Curve curve) {
  StartRoutine(_ChangeTextFont(scaleThis, toThis, delay, time, curve));
}

void TransitionFunctions::Teleport(Node teleportThis, Node toThis, float delay) {
  StartRoutine(_Teleport(teleportThis, toThis, delay));
}

void TransitionFunctions::Teleport(Node teleportThis, Vec3 toThis, float delay) {
  StartRoutine(_Teleport(teleportThis, toThis, delay));
}

// Adopts the pivot and anchors of toThis as well as its local position.
void TransitionFunctions::TeleportUI(Node moveThis, Node toThis, float delay) {
  StartRoutine(_TeleportUI(moveThis, toThis, delay));
}

void TransitionFunctions::ChangeRotation(Node changeThis, Node toThis, float delay) {
  StartRoutine(_ChangeRotation(changeThis, toThis, delay));
}

void TransitionFunctions::ChangeScale(Node changeThis, Node toThis, float delay) {
  StartRoutine(_ChangeScale(changeThis, toThis, delay));
}

void TransitionFunctions::SetParentAfter(Node thisIsChild, Node thisIsParent, float delay) {
  StartRoutine(_SetParentAfter(thisIsChild, thisIsParent, delay));
}

void TransitionFunctions::SetActiveAfter(Node activateThis, bool isActive, float delay) {
  StartRoutine(_SetActiveAfter(activateThis, isActive, delay));
}

// The object needs its SpriteRenderer by the time the delay ends, since it is looked up then.
void TransitionFunctions::ChangeMaterial(Node current, Material toMaterial, float delay) {
  StartRoutine(_ChangeMaterial(current, toMaterial, delay));
}

void TransitionFunctions::MaterialLerp(Node materialThis, Material toMaterial, float delay, float time, Curve curve) {
  StartRoutine(_MaterialLerp(materialThis, toMaterial, delay, time, curve));
}

void TransitionFunctions::ChangeVolume(Ref<AudioSource> volumeThis, float toVolume, float delay) {
  StartRoutine(_ChangeVolume(volumeThis, toVolume, delay));
}

// The starting volume is read after the delay, so a ChangeVolume that acts during the wait sets
// where this begins.
void TransitionFunctions::Volume(Ref<AudioSource> volumeThis, float toVolume, float delay, float time, Curve curve) {
  StartRoutine(_Volume(volumeThis, toVolume, delay, time, curve));
}

void TransitionFunctions::NumberChange(Ref<Label> textNumber, float targetNumber, float delay, float time,
                                       Curve curve) {
  StartRoutine(_NumberChange(textNumber, targetNumber, delay, time, curve));
}
