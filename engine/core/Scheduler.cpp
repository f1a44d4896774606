/*
 * Runs each started routine as a task with a stack of coroutine frames. Awaiting another routine
 * pushes its frame, and Step resumes the top one until a wait is reached or the stack is empty.
 * The wait is kept in the task, where ResumeDue or ResumeEndOfFrame finds it in a later pass.
 * Stopping only sets a flag; flagged tasks are erased at the end of ResumeEndOfFrame.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

// Frame times are rounded floats: thirty sixtieths must still count as half a second.
constexpr double kTimeSlack = 1e-6;

// `self` alone cannot tell, because it is also empty for a routine that is no member function.
bool IsOrphan(Routine::Handle frame) { return frame.promise().isMember && !frame.promise().self; }

}  // namespace

bool RoutineHandle::IsRunning() const {
  const auto task = task_.lock();
  return task && !task->stopped;
}

void RoutineHandle::Stop() {
  if (const auto task = task_.lock()) task->stopped = true;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(RoutineHandle other) {
  // As a condition wait, this does not suspend at all when the other routine has ended or the
  // handle is empty.
  return {Until([other = std::move(other)] { return !other.IsRunning(); })};
}

void Routine::WaitAwaiter::await_suspend(Handle waiting) {
  RoutineTask& task = *waiting.promise().task;
  task.deadline = (wait.kind == Wait::Kind::RealTime ? Time::Real() : Time::Game()) + wait.seconds - kTimeSlack;
  task.waitFrame = Time::Frame();
  task.wait = std::move(wait);
}

void Routine::InnerAwaiter::await_suspend(Handle outer) {
  // Sharing the task lets the inner routine's waits land where the scheduler looks. Step sees the
  // deeper stack and resumes the inner routine.
  inner.handle_.promise().task = outer.promise().task;
  outer.promise().task->stack.push_back(inner.handle_);
}

void Routine::InnerAwaiter::await_resume() const {
  // This carries an exception up one level. A routine that was cut because its object is gone
  // holds no error, so its awaiter goes on.
  if (inner.handle_ && inner.handle_.promise().error) std::rethrow_exception(inner.handle_.promise().error);
}

RoutineHandle Scheduler::Start(Routine routine, const Tracked* owner) {
  if (!routine.handle_) return {};
  const auto task = std::make_shared<RoutineTask>();
  routine.handle_.promise().task = task.get();
  task->stack.push_back(routine.handle_);
  task->root = std::move(routine);
  task->owner = owner;
  tasks_.push_back(task);
  // The task is listed before it runs, so a StopAll during this step finds it, and routines that
  // it starts come after it.
  Step(*task);
  return RoutineHandle(task);
}

void Scheduler::StopAll(const Tracked* owner, Executing executing) {
  for (const auto& task : tasks_) {
    // Spare passes over tasks that are on the call stack now, such as one that is making this
    // call.
    if (task->owner == owner && !(task->executing && executing == Executing::Spare)) task->stopped = true;
  }
}

// Routines may start others meanwhile, so both passes go by index.
void Scheduler::ResumeDue() {
  for (size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask& task = *tasks_[i];
    if (task.stopped) continue;
    try {
      // Orphans are cut first because the stored wait was theirs and its condition may use the
      // missing object. Their awaiter then goes on without waiting.
      if (DropOrphans(task) || IsDue(task)) Step(task);
    } catch (...) {  // from the condition that it waits for
      task.stopped = true;
      Log::CurrentException();
    }
  }
}

void Scheduler::ResumeEndOfFrame() {
  for (size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask& task = *tasks_[i];
    if (task.stopped || task.wait.kind != Wait::Kind::EndOfFrame) continue;
    DropOrphans(task);
    Step(task);
  }
  std::erase_if(tasks_, [](const auto& task) { return task->stopped; });
}

// Cuts the stack at the first routine whose object is gone, so that the one awaiting it is next to go on.
bool Scheduler::DropOrphans(RoutineTask& task) {
  const auto orphan = std::ranges::find_if(task.stack, IsOrphan);
  if (orphan == task.stack.end()) return false;
  task.stack.erase(orphan, task.stack.end());
  return true;
}

bool Scheduler::IsDue(const RoutineTask& task) {
  // Keeps a task that began its wait in this frame, perhaps during this very pass, from resuming
  // again before the next.
  if (task.waitFrame == Time::Frame()) return false;
  switch (task.wait.kind) {
    case Wait::Kind::Frame:
      return true;
    case Wait::Kind::GameTime:
      return Time::Game() >= task.deadline;
    case Wait::Kind::RealTime:
      return Time::Real() >= task.deadline;
    case Wait::Kind::Condition:
      return task.wait.condition();
    case Wait::Kind::EndOfFrame:
      return false;
  }
  return false;
}

// Runs the task up to its next wait, entering awaited routines and returning from them on the way.
void Scheduler::Step(RoutineTask& task) {
  task.executing = true;
  while (!task.stack.empty()) {
    // The depth tells the outcomes apart. If outer awaits inner, it grows from 1 to 2 and the loop
    // enters inner; when inner ends, it drops to 1 and outer resumes. An unchanged depth means a
    // real wait.
    const size_t depth = task.stack.size();
    const Routine::Handle top = task.stack.back();
    if (!IsOrphan(top)) top.resume();
    if (top.done() || IsOrphan(top)) {
      // Popped before the awaiter resumes, since that destroys the inner frame.
      task.stack.resize(depth - 1);
    } else if (task.stack.size() == depth) {
      break;
    }
  }
  task.executing = false;
  if (!task.stack.empty()) return;
  task.stopped = true;
  // Errors of inner routines arrive here too, unless a routine on the way caught them.
  if (const auto& error = task.root.handle_.promise().error) Guarded([&] { std::rethrow_exception(error); });
}
