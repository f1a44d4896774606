#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

// A started routine together with the routines that it awaits.
struct RoutineTask {
  Routine root;
  // Outermost first. Each frame owns the next, so dropping `root` unwinds them all.
  std::vector<Routine::Handle> stack;
  Ref<const Tracked> owner;
  Wait wait;
  double deadline = 0;
  int64_t waitFrame = 0;
  bool executing = false, stopped = false;
};

// Owns every started routine and is the only one to resume it.
class Scheduler {
 public:
  RoutineHandle Start(Routine routine, const Tracked* owner);
  enum class Executing { Stop, Spare };
  void StopAll(const Tracked* owner, Executing executing);

  void ResumeDue();
  void ResumeEndOfFrame();
  void Clear() { tasks_.clear(); }
  size_t Count() const { return tasks_.size(); }

 private:
  static bool DropOrphans(RoutineTask& task);
  static bool IsDue(const RoutineTask& task);
  static void Step(RoutineTask& task);

  std::vector<std::shared_ptr<RoutineTask>> tasks_;  // in start order
};
