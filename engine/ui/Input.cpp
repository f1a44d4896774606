/*
 * Collects input events and replays them once a frame. Feed only queues; Dispatch forgets the last
 * frame's keys, hands the queue to Handle in order, then continues the drags. Presses, moves and
 * lifts go to the Finger stored under their id, while a wheel turn climbs the handlers under its
 * position. All of it shares the one InputState of the run.
 */
#include "engine/ui/Input.h"

#include <map>
#include <set>

#include "engine/core/Runtime.h"
#include "engine/ui/Finger.h"
#include "engine/ui/HitTest.h"

namespace {

struct InputState {
  std::vector<InputEvent> queue;
  std::set<std::string> keys;
  std::map<int, Finger> fingers;
  Signal<int> fingerLifted;
};

void EndPress(InputState& state, int id, void (Finger::*end)()) {
  // The finger leaves the map before its handlers run, so IsFingerDown already answers false to
  // them. An id that is not down ends here, without a signal.
  auto finger = state.fingers.extract(id);
  if (!finger) return;
  (finger.mapped().*end)();
  state.fingerLifted.Emit(id);
}

void MoveFinger(InputState& state, const InputEvent& event) {
  if (const auto found = state.fingers.find(event.finger); found != state.fingers.end()) {
    found->second.MoveTo(event.position);
  }
}

void TurnWheel(const InputEvent& event) {
  const PointerEvent turn{event.finger, event.position, event.position, event.wheel};
  Handlers::Above(HitTest::At(event.position), [&](PointerHandler& handler) { return handler.HandleWheel(turn); });
}

void Handle(InputState& state, const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::Down:
      EndPress(state, event.finger, &Finger::Cancel);  // its lift may have been lost with the window's focus
      return state.fingers[event.finger].Press(event.finger, event.position);
    case InputEvent::Kind::Move:
      return MoveFinger(state, event);
    case InputEvent::Kind::Up:
      // The finger goes to where it was lifted first, so that the press ends there and not at the
      // last reported move.
      MoveFinger(state, event);
      return EndPress(state, event.finger, &Finger::Lift);
    case InputEvent::Kind::Wheel:
      return TurnWheel(event);
    case InputEvent::Kind::Key:
      state.keys.insert(event.key);
  }
}

}  // namespace

void Input::Feed(InputEvent event) { PerRun<InputState>().queue.push_back(std::move(event)); }

bool Input::WasKeyPressed(const std::string& key) { return PerRun<InputState>().keys.contains(key); }

bool Input::IsFingerDown(int finger) { return PerRun<InputState>().fingers.contains(finger); }

Signal<int>& Input::FingerLifted() { return PerRun<InputState>().fingerLifted; }

void Input::Dispatch() {
  auto& state = PerRun<InputState>();
  state.keys.clear();
  // The queue is emptied before the handlers run, so an event that one of them feeds waits for the
  // next Dispatch and cannot disturb this loop.
  for (const InputEvent& event : std::exchange(state.queue, {})) Handle(state, event);
  for (const auto& [id, finger] : state.fingers) finger.ContinueDrag();
}
