#pragma once

#include "engine/core/Time.h"

// The state behind the Time functions. Only the runtime moves it.
struct Clock {
  double game = 0, real = 0;
  float delta = 0, realDelta = 0, scale = 1;
  int64_t frame = 0;
  TimeSpan jumps{0};

  void Tick(float realSeconds);
};
