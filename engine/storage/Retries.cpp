#include "engine/storage/Retries.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace {

constexpr double kFirstWait = 1, kLongestWait = 60;

struct Schedule {
  double wait = 0;  // zero while nothing fails
  double dueAt = 0;
};

}  // namespace

bool Retries::IsDue() {
  const Schedule& schedule = PerRun<Schedule>();
  return schedule.wait == 0 || Time::Real() >= schedule.dueAt;
}

void Retries::Failed(std::string_view what, std::string_view why) {
  Schedule& schedule = PerRun<Schedule>();
  if (schedule.wait == 0) {
    Log::Error("{} failed, and is tried again later: {}", what, why);
  } else if (Time::Real() < schedule.dueAt) {
    return;
  }
  schedule.wait = schedule.wait == 0 ? kFirstWait : std::min(schedule.wait * 2, kLongestWait);
  schedule.dueAt = Time::Real() + schedule.wait;
}

void Retries::Succeeded() {
  Schedule& schedule = PerRun<Schedule>();
  if (schedule.wait == 0) return;
  Log::Info("Writes go through again");
  schedule = {};
}

bool Retries::IsFailing() { return PerRun<Schedule>().wait != 0; }
