#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

// What the player did, as the backend or a test reports it. Positions are screen pixels.
struct InputEvent {
  enum class Kind { Down, Move, Up, Wheel, Key };
  Kind kind = Kind::Down;
  int finger = 0;
  Vec2 position{0};
  Vec2 wheel{0};    // notches; y is positive away from the player
  std::string key;  // "Y", "Escape"
};

namespace Input {

// Queues an event for the next frame.
void Feed(InputEvent event);
// Whether the key went down in this frame.
bool WasKeyPressed(const std::string& key);
bool IsFingerDown(int finger);
// The end of every press, with its finger, after the handlers have heard it. It comes even when the pressed object is
// gone.
Signal<int>& FingerLifted();
// The first step of a frame: hands the queued events to whatever lies under them.
void Dispatch();

}  // namespace Input
