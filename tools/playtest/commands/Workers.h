#pragma once

#include <functional>
#include <optional>
#include <string>

// Runs `job(0)` to `job(count - 1)` on all cores, each in a process of its own, since a process holds one run of the
// game. `report` hears their answers in order; a job that crashed has none.
void RunJobs(size_t count, const std::function<std::string(size_t)>& job,
             const std::function<void(size_t, const std::optional<std::string>&)>& report);
