/*
 * Keeps the one current run, drives its frames and owns its per-run objects. Store records each
 * object twice: a raw pointer by slot for lookup, and a shared pointer in order of creation for
 * teardown. Callbacks given to Post wait for the next frame, while those given to EachFrame stay
 * for the whole run.
 */
#include "engine/core/Runtime.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Input.h"

namespace {

Runtime* current = nullptr;

}  // namespace

std::filesystem::path BakedContentFolder() {
  // Linux links this path to the running program, so the working directory plays no part.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

Runtime::Runtime(RuntimeConfig config) : config_(std::move(config)) {
  if (current) throw std::logic_error("a run is already under way");
  current = this;
}

Runtime::~Runtime() {
  // Routines go before the objects they work on, and both before the state that either may use.
  PerRun<Scheduler>().Clear();
  PerRun<World>().Clear();
  answers_.clear();
  polls_.clear();
  while (!owned_.empty()) {
    // Newest first. The slot is nulled while `last` still holds the object, so a destructor can
    // reach older objects but not look itself up.
    const std::shared_ptr<void> last = std::move(owned_.back());
    owned_.pop_back();
    std::ranges::replace(slots_, last.get(), nullptr);
  }
  current = nullptr;
}

Runtime& Runtime::Current() {
  if (!current) throw std::logic_error("no run is under way");
  return *current;
}

bool Runtime::Exists() { return current != nullptr; }

void Runtime::Frame(float realSeconds) {
  World& world = PerRun<World>();
  Scheduler& scheduler = PerRun<Scheduler>();
  PerRun<Clock>().Tick(realSeconds);
  PerRun<Mixer>().commands_.clear();
  // Taken first, so that what this frame's input asks for is answered in the next.
  auto answers = std::exchange(answers_, {});

  world.WakeNewComponents();
  Guarded(Input::Dispatch);
  DeliverAnswers(std::move(answers));
  world.RunStartHooks();
  world.Run(World::Phase::Frame);
  scheduler.ResumeDue();
  world.Run(World::Phase::Animate);
  world.Run(World::Phase::LateFrame);
  world.Run(World::Phase::Layout);
  scheduler.ResumeEndOfFrame();
  world.DestroyDoomed();
  Prefs::Flush();
}

void Runtime::DeliverAnswers(std::vector<std::function<void()>> answers) {
  // A poll may add another and so reallocate the list: hence the index and the copy. The added one
  // runs in this same frame.
  for (size_t i = 0; i < polls_.size(); ++i) Guarded(std::function(polls_[i]));
  for (const auto& answer : answers) Guarded(answer);
}

void Runtime::Post(std::function<void()> answer) { answers_.push_back(std::move(answer)); }

void Runtime::EachFrame(std::function<void()> poll) { polls_.push_back(std::move(poll)); }

void Runtime::JumpClock(TimeSpan by) { PerRun<Clock>().jumps += by; }

size_t Runtime::NewSlot() {
  // Counts for the whole process, not for one run. SlotOf caches each type's number in a static,
  // so starting again at 0 would give two types one slot.
  static size_t count = 0;
  return count++;
}

void* Runtime::Store(size_t slot, std::shared_ptr<void> value) {
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  slots_[slot] = value.get();
  // A service that is provided again leaves its predecessor owned here until the run ends, so
  // references to the old one stay valid.
  owned_.push_back(std::move(value));
  return slots_[slot];
}

void Runtime::ThrowNoService(const std::type_info& type) {
  throw std::logic_error("nothing provides the service " + TypeName(type));
}
