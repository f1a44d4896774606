#pragma once

#include <string_view>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "platform/Awaited.h"

// Waits until a service has answered or Time::Real has passed `deadline`, and logs `eachFrame` for as long.
template <class Answer>
Routine AwaitAnswer(const Awaited<Answer>* answer, double deadline, std::string_view eachFrame = {}) {
  while (!answer->HasArrived() && Time::Real() <= deadline) {
    if (!eachFrame.empty()) Log::Info("{}", eachFrame);
    co_await NextFrame();
  }
}
