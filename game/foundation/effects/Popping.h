#pragma once

#include "game/foundation/effects/Swelling.h"

// Makes its object swell briefly when asked.
class Popping : public Swelling {
 public:
  // An `overrideScale` above 0 replaces `scalePercent`. With `wait` the call is dropped while a pop runs; without it
  // the pop starts over.
  void Pop(float overrideScale = 0, bool wait = false);
  // One pop, for a caller that waits for it.
  Routine PopWithEnumerator();
  Routine PopIt(Node myTransform, Vec3 target);
};
