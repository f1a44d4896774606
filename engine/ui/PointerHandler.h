#pragma once

#include "engine/core/Math.h"

struct PointerEvent {
  int finger = 0;
  Vec2 position{0};       // screen pixels
  Vec2 pressPosition{0};  // where the finger went down
  Vec2 wheel{0};          // notches; y is positive away from the player
};

// What a component also derives from to answer touches: `class Card : public Component, public PointerHandler`.
//
// A touch hits the topmost TouchArea or touch-catching Image. From there it climbs, no further than the nearest
// canvas, to the first object with a live handler, and every handler of that object hears it. A mouse counts as a
// finger only while its button is down.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual void HandlePointerDown(const PointerEvent&) {}
  // A finger that is already down moves onto the object.
  virtual void HandlePointerEnter(const PointerEvent&) {}
  // The finger that went down here is lifted, anywhere, or another object takes its drag. It also comes to a handler
  // that was disabled in between; for one that may be destroyed, see Input::FingerLifted.
  virtual void HandlePointerUp(const PointerEvent&) {}
  virtual void HandlePointerExit(const PointerEvent&) {}
  // Down and up on this object, with no drag between.
  virtual void HandleClick(const PointerEvent&) {}

  // A drag climbs on to the first handler that takes it. It is reported once a frame, moving or not, and its end comes
  // after HandlePointerUp.
  virtual bool TakesDrag(const PointerEvent&) const { return false; }
  virtual void HandleBeginDrag(const PointerEvent&) {}
  virtual void HandleDrag(const PointerEvent&) {}
  virtual void HandleEndDrag(const PointerEvent&) {}

  // Answers whether the wheel was used; if not, it climbs on.
  virtual bool HandleWheel(const PointerEvent&) { return false; }
  // Whether a press on something under this object should come here instead.
  virtual bool InterceptsPress() const { return false; }
};
