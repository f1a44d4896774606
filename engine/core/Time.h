#pragma once

#include <chrono>
#include <cstdint>

// The phone's wall clock, in its own time zone.
using TimeSpan = std::chrono::milliseconds;
using DateTime = std::chrono::local_time<TimeSpan>;

// Game time is scaled and stands still at scale 0; real time does not. Both count seconds since the run began.
namespace Time {

float Delta();
float RealDelta();
double Game();
double Real();
int64_t Frame();
float Scale();
void SetScale(float scale);
DateTime Now();

}  // namespace Time
