#pragma once

#include <deque>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/tween/Tween.h"

class AudioSource;
class Label;

// Tweens for placement, text, materials and volume, and one queue of routines that run in turn.
//
// A tween waits its delay, reads where its value stands, and drives it to the end value. An end given as an object is
// read again at every step. No tween can be stopped alone: all of them stop with this component's object. Each
// operation has a routine form, with a leading underscore, for a caller that wants to wait for it.
class TransitionFunctions : public Component {
 public:
  // Used wherever a curve is left out or empty.
  Curve curveDefault = Curve::EaseInOut();

  // Placement. A delay of 0 or less acts within the call. `onFinish` comes in the frame after the last step.
  void Move(Node moveThis, Node toThis, float delay, float time, Curve curve = {}, Callback<> onFinish = {});
  void Move(Node moveThis, Vec3 toThis, float delay, float time, Curve curve = {}, Callback<> onFinish = {});
  void MoveLocal(Node moveThis, Vec3 toThis, float delay, float time, Curve curve = {}, Callback<> onFinish = {});
  void MoveUI(Node moveThis, Node toThis, float delay, float time, Curve curve = {});
  void MoveUI(Node moveThis, Vec3 toThis, float delay, float time, Curve curve = {});
  void MoveUIAnchoredPos(Node moveThis, Vec2 toThis, float delay, float time, Curve curve = {});
  void Rotate(Node rotateThis, Node toThis, float delay, float time, Curve curve = {});
  void Rotate(Node rotateThis, Vec3 toThis, float delay, float time, Curve curve = {});
  void Scale(Node scaleThis, Node toThis, float delay, float time, Curve curve = {});
  void Scale(Node scaleThis, Vec3 toThis, float delay, float time, Curve curve = {});
  void ChangeTextFont(Ref<Label> scaleThis, float toThis, float delay, float time, Curve curve = {});

  // One change after the delay, or within the call when there is none.
  void Teleport(Node teleportThis, Node toThis, float delay);
  void Teleport(Node teleportThis, Vec3 toThis, float delay);
  void TeleportUI(Node moveThis, Node toThis, float delay);
  void ChangeRotation(Node changeThis, Node toThis, float delay);
  void ChangeScale(Node changeThis, Node toThis, float delay);
  void SetParentAfter(Node thisIsChild, Node thisIsParent, float delay);
  void SetActiveAfter(Node activateThis, bool isActive, float delay);

  // These act in a later frame even without a delay.
  void ChangeMaterial(Node current, Material toMaterial, float delay);
  void MaterialLerp(Node materialThis, Material toMaterial, float delay, float time, Curve curve);
  void ChangeVolume(Ref<AudioSource> volumeThis, float toVolume, float delay);
  void Volume(Ref<AudioSource> volumeThis, float toVolume, float delay, float time, Curve curve);
  void NumberChange(Ref<Label> textNumber, float targetNumber, float delay, float time, Curve curve = {});
  template <class T>
  void SetEnabledAfter(Node go, bool isActive, float delay) {
    StartRoutine(_SetEnabledAfter<T>(go, isActive, delay));
  }

  Routine _Move(Node moveThis, Node toThis, float delay, float time, Curve curve = {}, Callback<> onFinish = {});
  Routine _Move(Node moveThis, Vec3 toThis, float delay, float time, Curve curve = {}, Callback<> onFinish = {});
  Routine _MoveLocal(Node moveThis, Vec3 toThis, float delay, float time, Curve curve = {}, Callback<> onFinish = {});
  Routine _MoveUI(Node moveThis, Node toThis, float delay, float time, Curve curve = {});
  Routine _MoveUI(Node moveThis, Vec3 toThis, float delay, float time, Curve curve = {});
  Routine _MoveUIAnchoredPos(Node moveThis, Vec2 toThis, float delay, float time, Curve curve = {});
  Routine _Rotate(Node rotateThis, Node toThis, float delay, float time, Curve curve = {});
  Routine _Rotate(Node rotateThis, Vec3 toThis, float delay, float time, Curve curve = {});
  Routine _Scale(Node scaleThis, Node toThis, float delay, float time, Curve curve = {});
  Routine _Scale(Node scaleThis, Vec3 toThis, float delay, float time, Curve curve = {});
  Routine _ChangeTextFont(Ref<Label> scaleThis, float toThis, float delay, float time, Curve curve = {});
  Routine _Teleport(Node teleportThis, Node toThis, float delay);
  Routine _Teleport(Node teleportThis, Vec3 toThis, float delay);
  Routine _TeleportUI(Node moveThis, Node toThis, float delay);
  Routine _ChangeRotation(Node changeThis, Node toThis, float delay);
  Routine _ChangeScale(Node changeThis, Node toThis, float delay);
  Routine _SetParentAfter(Node thisIsChild, Node thisIsParent, float delay);
  Routine _SetActiveAfter(Node activateThis, bool isActive, float delay);
  Routine _ChangeMaterial(Node current, Material toMaterial, float delay);
  Routine _MaterialLerp(Node materialThis, Material toMaterial, float delay, float time, Curve curve);
  Routine _ChangeVolume(Ref<AudioSource> volumeThis, float toVolume, float delay);
  Routine _Volume(Ref<AudioSource> volumeThis, float toVolume, float delay, float time, Curve curve);
  Routine _NumberChange(Ref<Label> textNumber, float targetNumber, float delay, float time, Curve curve = {});
  template <class T>
  Routine _SetEnabledAfter(Node go, bool isActive, float delay) {
    return Later(delay, [component = go->Get<T>(), isActive] {
      if (component) component->SetEnabled(isActive);
    });
  }

  // The queue. While it runs, entry 0 is the running routine.
  void AddQueue(Routine function);
  // Never starts the queue.
  void ListInsert(size_t index, Routine function);
  // Runs these, in their order, straight after the running routine.
  void AddSubQueue(std::vector<Routine> functions);

 private:
  Curve OrDefault(Curve curve) const {
    if (curve.IsEmpty()) return curveDefault;
    return curve;
  }
  Routine ListProcess();

  std::deque<Routine> listIEnumerator_;
};
