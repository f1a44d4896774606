#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

// What Bind makes: it becomes a Callback of any arguments that its function accepts.
template <class Function>
struct Bound {
  Ref<Tracked> owner;
  Function function;
};

// Ties a handler to an owner: `Bind(this, &Panel::Close)`, `Bind(panel, &Panel::OnClick_Land, 2)` or
// `Bind(this, [this](Node card) { ... })`.
template <class Owner, class Function, class... Leading>
auto Bind(Owner* owner, Function function, Leading... leading) {
  if constexpr (std::is_member_function_pointer_v<Function>) {
    auto call = std::bind_front(function, owner, std::move(leading)...);
    return Bound<decltype(call)>{owner, std::move(call)};
  } else {
    static_assert(sizeof...(Leading) == 0, "a lambda captures what it needs");
    return Bound<Function>{owner, std::move(function)};
  }
}

template <class Owner, class... Rest>
auto Bind(const Ref<Owner>& owner, Rest... rest) {
  return Bind(&*owner, std::move(rest)...);
}

// A handler that lapses with its owner. Calling an empty or lapsed one does nothing, and an exception ends only the
// handler.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <std::invocable<Args...> Function>
  Callback(Bound<Function> bound) : owner_(std::move(bound.owner)), function_(std::move(bound.function)) {}

  explicit operator bool() const { return static_cast<bool>(owner_); }
  const Ref<Tracked>& Owner() const { return owner_; }

  void operator()(Args... args) const {
    if (!owner_) return;
    // The copy lets a handler replace the very callback that is running it.
    Guarded([&, function = function_] { function(args...); });
  }

 private:
  Ref<Tracked> owner_;
  std::function<void(Args...)> function_;
};

// Listeners in the order they were added. Changes made during an Emit count from the next one.
template <class... Args>
class Signal {
 public:
  void Add(Callback<Args...> listener) {
    std::erase_if(listeners_, [](const auto& each) { return !each; });
    listeners_.push_back(std::move(listener));
  }
  void Remove(const Tracked* owner) {
    std::erase_if(listeners_, [owner](const auto& each) { return each.Owner() == owner; });
  }
  void Clear() { listeners_.clear(); }
  bool HasListeners() const { return !listeners_.empty(); }

  void Emit(Args... args) const {
    for (const auto& listener : std::vector(listeners_)) listener(args...);
  }

 private:
  std::vector<Callback<Args...>> listeners_;
};
