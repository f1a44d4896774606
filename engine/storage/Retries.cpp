/*
 * Keeps, per run, one entry for each name that failed and has not succeeded since. Failed adds or
 * postpones the entry, IsDue compares its time with the real clock, and Succeeded removes it and
 * brings the others forward.
 */
#include "engine/storage/Retries.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/Runtime.h"

namespace {

constexpr double kFirstWait = 1, kLongestWait = 60;

struct Waiting {
  double wait = 0;
  double dueAt = 0;
};

using Schedule = std::map<std::string, Waiting, std::less<>>;

}  // namespace

bool Retries::IsDue(std::string_view what) {
  const Schedule& schedule = PerRun<Schedule>();
  const auto waiting = schedule.find(what);
  return waiting == schedule.end() || Time::Real() >= waiting->second.dueAt;
}

void Retries::Failed(std::string_view what, std::string_view why) {
  Schedule& schedule = PerRun<Schedule>();
  auto waiting = schedule.find(what);
  if (waiting == schedule.end()) {
    Log::Error("{}: {}; it is tried again later", what, why);
    waiting = schedule.emplace(std::string(what), Waiting{}).first;
  } else if (Time::Real() < waiting->second.dueAt) {
    return;
  }
  Waiting& each = waiting->second;
  // The wait is 0 only in a new entry. Waits run 1, 2, 4, 8, 16, 32 and then 60, as 64 is capped.
  each.wait = each.wait == 0 ? kFirstWait : std::min(each.wait * 2, kLongestWait);
  each.dueAt = Time::Real() + each.wait;
}

void Retries::Succeeded(std::string_view what) {
  Schedule& schedule = PerRun<Schedule>();
  if (const auto waiting = schedule.find(what); waiting != schedule.end()) {
    Log::Info("{} went through again", what);
    schedule.erase(waiting);
  }
  // Times already past stay as they are. The wait is kept, so an entry that waited 8 and fails
  // again waits 16.
  for (auto& [name, each] : schedule) each.dueAt = std::min(each.dueAt, Time::Real());
}
