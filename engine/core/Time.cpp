#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"

namespace {

// After a stall the game goes on from where it stood, not from where it would have been.
constexpr float kLongestStep = 1.0f / 3;

}  // namespace

void Clock::Tick(float realSeconds) {
  realDelta = realSeconds;
  delta = std::min(realSeconds, kLongestStep) * scale;
  real += realDelta;
  game += delta;
  ++frame;
}

float Time::Delta() { return PerRun<Clock>().delta; }
float Time::RealDelta() { return PerRun<Clock>().realDelta; }
double Time::Game() { return PerRun<Clock>().game; }
double Time::Real() { return PerRun<Clock>().real; }
int64_t Time::Frame() { return PerRun<Clock>().frame; }
float Time::Scale() { return PerRun<Clock>().scale; }
void Time::SetScale(float scale) { PerRun<Clock>().scale = scale; }

DateTime Time::Now() {
  const RuntimeConfig& config = Runtime::Current().Config();
  const auto elapsed = std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(Real()));
  return (config.clock ? config.clock() : config.startTime + elapsed) + PerRun<Clock>().jumps;
}
