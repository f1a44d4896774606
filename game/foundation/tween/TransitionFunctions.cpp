/*
 * Implements the routine forms of the tweens and the queue that runs routines in turn. Placement
 * tweens go through Drive, which reads the start once and asks an End for the target at every
 * step; plain fields go through TweenField. Delayed lets a routine begin within the call when
 * there is no delay, whereas Later puts it in a later frame. The queue keeps the running entry at
 * the front of listIEnumerator_ until it has finished, and the methods that add entries rely on
 * that.
 */
#include "game/foundation/tween/TransitionFunctions.h"

#include <cmath>
#include <sstream>

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"

namespace {

// One of an object's placements, as a pair of accessors.
struct Placement {
  // Member pointers let Drive handle world position, local position and angles with the same code.
  Vec3 (SceneObject::*get)() const;
  void (SceneObject::*set)(Vec3);
};
constexpr Placement kWorldPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Placement kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Placement kWorldAngles{&SceneObject::Angles, &SceneObject::SetAngles};

// Asked at every step, so that a tween can follow an end that moves.
using End = std::function<Vec3(Vec3 start)>;

End Fixed(Vec3 value) {
  return [value](Vec3) { return value; };
}

End Following(Node other, Placement placement) {
  return [other, placement](Vec3) { return std::invoke(placement.get, *other); };
}

Routine Drive(Node node, Placement placement, End end, float time, Curve curve, Callback<> onFinish = {}) {
  // Read once, when the routine begins, so every step blends from the same start even though the
  // end may move.
  const Vec3 start = std::invoke(placement.get, *node);
  co_await Tween(time, std::move(curve),
                 [&](float factor) { std::invoke(placement.set, *node, Lerp(start, end(start), factor)); });
  // Runs even for a time of 0 or less, when Tween has written nothing and the node has not moved.
  onFinish();
}

// Both leave the rectangle where it is.
void ChangePivot(SceneObject& current, const SceneObject& target) {
  // The pivot is a share of the size: at width 100, going from 0 to 0.5 adds 50 to x. This needs
  // the old pivot, so it comes before the assignment.
  current.anchoredPosition += current.Size() * (target.pivot - current.pivot);
  current.pivot = target.pivot;
}

void ChangeAnchor(SceneObject& current, const SceneObject& target) {
  ChangePivot(current, target);
  // Taken after ChangePivot, so that its shift is not undone, and put back once the anchors have
  // changed.
  const Vec3 position = current.Position();
  current.anchorMin = target.anchorMin;
  current.anchorMax = target.anchorMax;
  current.SetPosition(position);
}

int ReadWholeNumber(const std::string& text) {
  std::istringstream in(text);
  int number = 0;
  char rest = 0;
  // Trailing spaces pass, since reading a char skips them. Empty text, "12a", "1.5" and a number
  // too large for int all throw.
  if (!(in >> number) || in >> rest) throw std::invalid_argument("not a whole number: \"" + text + '"');
  return number;
}

}  // namespace

// The curve default is settled at the call, so changing curveDefault during the delay has no
// effect on this move.
Routine TransitionFunctions::_Move(Node moveThis, Node toThis, float delay, float time, Curve curve,
                                   Callback<> onFinish) {
  return Delayed(delay,
                 Drive(moveThis, kWorldPosition, Following(toThis, kWorldPosition), time, OrDefault(curve), onFinish));
}

Routine TransitionFunctions::_Move(Node moveThis, Vec3 toThis, float delay, float time, Curve curve,
                                   Callback<> onFinish) {
  return Delayed(delay, Drive(moveThis, kWorldPosition, Fixed(toThis), time, OrDefault(curve), onFinish));
}

Routine TransitionFunctions::_MoveLocal(Node moveThis, Vec3 toThis, float delay, float time, Curve curve,
                                        Callback<> onFinish) {
  return Delayed(delay, Drive(moveThis, kLocalPosition, Fixed(toThis), time, OrDefault(curve), onFinish));
}

Routine TransitionFunctions::_MoveUI(Node moveThis, Node toThis, float delay, float time, Curve curve) {
  if (delay > 0) co_await Seconds(delay);
  // Has to follow the delay and precede Drive, which takes its start from the local position that
  // the new pivot and anchors leave.
  ChangeAnchor(*moveThis, *toThis);
  co_await Drive(moveThis, kLocalPosition, Following(toThis, kLocalPosition), time, OrDefault(curve));
}

// With no target object there is no pivot or anchor to adopt, so this is a plain local move.
Routine TransitionFunctions::_MoveUI(Node moveThis, Vec3 toThis, float delay, float time, Curve curve) {
  return _MoveLocal(moveThis, toThis, delay, time, curve);
}

Routine TransitionFunctions::_MoveUIAnchoredPos(Node moveThis, Vec2 toThis, float delay, float time, Curve curve) {
  return Delayed(delay, TweenField(moveThis, &SceneObject::anchoredPosition, toThis, time, OrDefault(curve)));
}

// Turns the shorter way round.
Routine TransitionFunctions::_Rotate(Node rotateThis, Node toThis, float delay, float time, Curve curve) {
  const End nearest = [toThis](Vec3 start) {
    // Works on each axis and gives an end from 180 below the start to just under 180 above it.
    // From 350 to 10: 10 - 350 + 180 is -160, mod 360 gives 200, less 180 is 20, so it turns
    // forward to 370. Exactly half a turn goes downwards.
    return start + glm::mod(toThis->Angles() - start + 180.0f, 360.0f) - 180.0f;
  };
  return Delayed(delay, Drive(rotateThis, kWorldAngles, nearest, time, OrDefault(curve)));
}

// Blends the angles as plain numbers, so it can take the long way or several turns.
Routine TransitionFunctions::_Rotate(Node rotateThis, Vec3 toThis, float delay, float time, Curve curve) {
  // From 350 to 10 this turns back by 340 degrees.
  return Delayed(delay, Drive(rotateThis, kWorldAngles, Fixed(toThis), time, OrDefault(curve)));
}

// TweenField takes a fixed end, so following the scale of toThis needs a step function of its own.
Routine TransitionFunctions::_Scale(Node scaleThis, Node toThis, float delay, float time, Curve curve) {
  if (delay > 0) co_await Seconds(delay);
  const Vec3 start = scaleThis->localScale;
  co_await Tween(time, OrDefault(curve),
                 [&](float factor) { scaleThis->localScale = Lerp(start, toThis->localScale, factor); });
}

Routine TransitionFunctions::_Scale(Node scaleThis, Vec3 toThis, float delay, float time, Curve curve) {
  return Delayed(delay, TweenField(scaleThis, &SceneObject::localScale, toThis, time, OrDefault(curve)));
}

// The size sits inside style, which a member pointer for TweenField cannot reach, so the tween is
// written out here.
Routine TransitionFunctions::_ChangeTextFont(Ref<Label> scaleThis, float toThis, float delay, float time, Curve curve) {
  if (delay > 0) co_await Seconds(delay);
  const float start = scaleThis->style.size;
  co_await Tween(time, OrDefault(curve), [&](float factor) { scaleThis->style.size = Lerp(start, toThis, factor); });
}

Routine TransitionFunctions::_Teleport(Node teleportThis, Node toThis, float delay) {
  // The lambda copies the nodes and not the position, so the object lands where toThis stands when
  // the delay ends.
  return Delayed(delay, [=] { teleportThis->SetPosition(toThis->Position()); });
}

Routine TransitionFunctions::_Teleport(Node teleportThis, Vec3 toThis, float delay) {
  return Delayed(delay, [=] { teleportThis->SetPosition(toThis); });
}

Routine TransitionFunctions::_TeleportUI(Node moveThis, Node toThis, float delay) {
  return Delayed(delay, [=] {
    // Adopting the pivot and anchors also touches the position, so the local position is written
    // last.
    ChangeAnchor(*moveThis, *toThis);
    moveThis->SetLocalPosition(toThis->LocalPosition());
  });
}

Routine TransitionFunctions::_ChangeRotation(Node changeThis, Node toThis, float delay) {
  return Delayed(delay, [=] { changeThis->SetAngles(toThis->Angles()); });
}

Routine TransitionFunctions::_ChangeScale(Node changeThis, Node toThis, float delay) {
  return Delayed(delay, [=] { changeThis->localScale = toThis->localScale; });
}

Routine TransitionFunctions::_SetParentAfter(Node thisIsChild, Node thisIsParent, float delay) {
  return Delayed(delay, [=] { thisIsChild->SetParent(thisIsParent); });
}

Routine TransitionFunctions::_SetActiveAfter(Node activateThis, bool isActive, float delay) {
  return Delayed(delay, [=] { activateThis->SetActive(isActive); });
}

Routine TransitionFunctions::_ChangeMaterial(Node current, Material toMaterial, float delay) {
  // The renderer is looked up when the change happens, not when it is scheduled.
  return Later(delay, [=] { current->Get<SpriteRenderer>()->material = toMaterial; });
}

Routine TransitionFunctions::_MaterialLerp(Node materialThis, Material toMaterial, float delay, float time,
                                           Curve curve) {
  return Later(delay, Tween(time, curve, [=](float factor) {
                 // No start is saved: each step blends the renderer's current material, which
                 // already holds the earlier steps.
                 materialThis->Get<SpriteRenderer>()->material.BlendToward(toMaterial, factor);
               }));
}

Routine TransitionFunctions::_ChangeVolume(Ref<AudioSource> volumeThis, float toVolume, float delay) {
  return Later(delay, [=] { volumeThis->volume = toVolume; });
}

Routine TransitionFunctions::_Volume(Ref<AudioSource> volumeThis, float toVolume, float delay, float time,
                                     Curve curve) {
  return Later(delay, TweenField(volumeThis, &AudioSource::volume, toVolume, time, curve));
}

// Counts from the number that the label shows and never passes the target. In no time at all it still shows the end.
Routine TransitionFunctions::_NumberChange(Ref<Label> textNumber, float targetNumber, float delay, float time,
                                           Curve curve) {
  co_await Seconds(delay);
  // The label must show a whole number by the end of the delay; otherwise this throws and the
  // count never begins.
  const auto start = static_cast<float>(ReadWholeNumber(textNumber->Text()));
  const auto show = [&](float factor) {
    // Clamping stops a curve that overshoots: from 10 to 20, a factor of 1.2 shows 20. Halves
    // round away from zero, so 2.5 shows 3.
    textNumber->SetNumber(std::llround(Lerp(start, targetNumber, Clamp01(factor))));
  };
  curve = OrDefault(curve);
  // Tween writes nothing for a time of 0, so the curve's last key is shown here. The default is
  // filled in first because an empty curve has no last key.
  if (time == 0) show(curve.Keys().back().value);
  co_await Tween(time, curve, show);
}

void TransitionFunctions::AddQueue(Routine function) {
  listIEnumerator_.push_back(std::move(function));
  // A size of 1 means the queue was empty. A running entry stays in the list, so adding to it
  // gives at least 2 and no second ListProcess starts.
  if (listIEnumerator_.size() == 1) StartRoutine(ListProcess());
}

void TransitionFunctions::ListInsert(size_t index, Routine function) {
  // An index equal to the size appends. While the queue runs, insert at 1 or later, because
  // ListProcess removes entry 0 when the running routine ends.
  if (index > listIEnumerator_.size()) throw std::out_of_range("index");
  listIEnumerator_.insert(listIEnumerator_.begin() + static_cast<ptrdiff_t>(index), std::move(function));
}

void TransitionFunctions::AddSubQueue(std::vector<Routine> functions) {
  // Noted before the inserts, which would hide it. With A running and B waiting, X and Y go in at
  // 1 and 2, giving A, X, Y, B.
  const bool wasIdle = listIEnumerator_.empty();
  size_t index = wasIdle ? 0 : 1;
  for (Routine& function : functions) ListInsert(index++, std::move(function));
  if (wasIdle) StartRoutine(ListProcess());
}

// Each entry runs as a routine of its own, so one that fails does not end the queue.
Routine TransitionFunctions::ListProcess() {
  while (!listIEnumerator_.empty()) {
    co_await StartRoutine(std::move(listIEnumerator_.front()));
    // Removed only after the routine has ended, so that additions made meanwhile see the queue as
    // busy.
    listIEnumerator_.pop_front();
  }
}
