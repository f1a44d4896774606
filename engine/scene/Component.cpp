/*
 * Folds three conditions (awake, enabled, object active) into one live state, and calls OnEnable
 * or OnDisable only when that state changes. Routines run on the scheduler with the component as
 * their owner.
 */
#include "engine/scene/Component.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/World.h"

namespace {

// Taken by value, so that the coroutine keeps its own copy of `action` while it waits.
Routine CallAfter(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshLive();
}

void Component::RefreshLive() {
  const bool live = awake_ && enabled_ && object_->IsActive();
  if (live == live_) return;
  // Stored ahead of the hook, so a hook that calls SetEnabled compares against the new state.
  live_ = live;
  // Going live twice before the start queues the component twice; World::RunStartHooks skips the
  // second entry.
  if (live && !started_) PerRun<World>().starting_.emplace_back(this);
  Guarded([&] { live ? OnEnable() : OnDisable(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_->IsActive()) return {};
  // Lets SceneObject::RefreshActive pass over components that never started a routine.
  hasStartedRoutines_ = true;
  return PerRun<Scheduler>().Start(std::move(routine), this);
}

void Component::StopAllRoutines() { PerRun<Scheduler>().StopAll(this, Scheduler::Executing::Spare); }

RoutineHandle Component::After(float seconds, std::function<void()> action) {
  return StartRoutine(CallAfter(seconds, std::move(action)));
}

void Component::PersistOrDestroy(bool isFirst, std::string_view loggedName) {
  if (isFirst) return object_->MakePersistent();
  if (!loggedName.empty()) Log::Info("We need only one instance of the {}, so I am gonna DESTROY this!", loggedName);
  object_->Destroy();
}
