#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

struct RoutineTask;

// What a routine can wait for; see the functions at the end of this file.
struct Wait {
  enum class Kind { Frame, GameTime, RealTime, EndOfFrame, Condition };
  Kind kind = Kind::Frame;
  double seconds = 0;
  std::function<bool()> condition;
};

// A started routine. Awaiting it waits until it has ended or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

  bool IsRunning() const;
  // Harmless when it has ended. A routine that stops itself this way ends at its next wait.
  void Stop();

 private:
  std::weak_ptr<RoutineTask> task_;
};

// A timed sequence, written as a coroutine. It does nothing until a component starts it (Component::StartRoutine) or
// another routine awaits it.
//
// - It runs at once up to its first wait, then resumes in start order.
// - It stops when the object of the component that started it is deactivated or destroyed.
// - It also stops when the Tracked that it is a member function of is gone, so `this` is always safe. A routine that
//   awaited it goes on.
// - An exception passes up through the routines that await it, ends them, and is logged and counted.
// - Take arguments by value. A capturing lambda must never be a routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct WaitAwaiter {
    Wait wait;
    bool await_ready() const { return wait.kind == Wait::Kind::Condition && wait.condition(); }
    void await_suspend(Handle waiting);
    void await_resume() const {}
  };

  struct InnerAwaiter;

  struct promise_type {
    promise_type() = default;
    template <class Self, class... Args>
      requires std::is_base_of_v<Tracked, Self>
    explicit promise_type(Self& object, const Args&...) : self(&object), isMember(true) {}

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    WaitAwaiter await_transform(Wait wait) { return {std::move(wait)}; }
    WaitAwaiter await_transform(RoutineHandle other);
    InnerAwaiter await_transform(Routine inner);

    Ref<const Tracked> self;
    bool isMember = false;
    RoutineTask* task = nullptr;
    std::exception_ptr error;
  };

  // An empty routine, which ends at once.
  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

struct Routine::InnerAwaiter {
  Routine inner;
  bool await_ready() const { return !inner.handle_; }
  void await_suspend(Handle outer);
  void await_resume() const;
};

inline Routine::InnerAwaiter Routine::promise_type::await_transform(Routine inner) { return {std::move(inner)}; }

inline Wait NextFrame() { return {}; }
// Game time. Even 0 seconds end in a later frame.
inline Wait Seconds(double seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealTime, seconds}; }
// After this frame's layout, before its destruction.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
// Goes on at once when the condition holds; otherwise tests it once a frame.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }
