#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/scene/Component.h"
#include "game/foundation/events/EventNames.h"

// Publish and subscribe by name:
//
//   VaskEventManager::StartListening(events::kCoinUpdated, this, &TextUpdater::Show);  // void Show(int balance)
//   VaskEventManager::TriggerEvent(events::kCoinUpdated, 120);
//
// Each kind of payload has its own names, so a raise reaches only the handlers that take its arguments. A listener
// lapses with its object. Whoever needs the bus before a scene has brought one makes it.
class VaskEventManager : public Component {
 public:
  static inline Ref<VaskEventManager> instance;

  template <class Owner, class Handler>
  static void StartListening(std::string_view eventName, Owner* owner, Handler handler) {
    using Values = decltype(ValuesOf(handler));
    Live().events_[KeyOf<Values>(eventName)].push_back({handler, Bind(owner, [owner, handler](const Payload& payload) {
                                                          std::apply(std::bind_front(handler, owner),
                                                                     std::get<Values>(payload));
                                                        })});
  }

  // Removes every registration of that object and handler.
  template <class Owner, class Handler>
  static void StopListening(std::string_view eventName, Owner* owner, Handler handler) {
    Remove(KeyOf<decltype(ValuesOf(handler))>(eventName), [&](const Listener& listener) {
      const auto* registered = std::any_cast<Handler>(&listener.handler);
      return listener.call.Owner() == owner && registered && *registered == handler;
    });
  }

  // Calls the listeners now, in the order they were added. Changes made meanwhile count from the next raise.
  template <class... Args>
  static void TriggerEvent(std::string_view eventName, const Args&... values) {
    Raise(eventName, Payload(std::in_place_type<std::tuple<Stored<Args>...>>, values...));
  }

  // The name followed by the lowest number that no event without a payload has yet.
  static std::string CheckEventListAndReturnEventName(const std::string& eventName);

  void OnCreate() override;

 private:
  using IntEvent = std::tuple<int>;
  using StringEvent = std::tuple<std::string>;
  using BoolEvent = std::tuple<bool>;
  using ColorEvent = std::tuple<Color>;
  using TransformEvent = std::tuple<Vec3, Vec3>;  // position and angles
  using StringBoolEvent = std::tuple<std::string, bool>;
  using StringIntEvent = std::tuple<std::string, int>;
  using StringFloatEvent = std::tuple<std::string, float>;
  using Payload = std::variant<std::tuple<>, IntEvent, StringEvent, BoolEvent, ColorEvent, TransformEvent,
                               StringBoolEvent, StringIntEvent, StringFloatEvent>;
  // The name and the kind of payload.
  using Key = std::pair<std::string, size_t>;

  struct Listener {
    std::any handler;
    Callback<const Payload&> call;
  };

  template <class T>
  using Stored = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, std::decay_t<T>>;
  template <class Result, class Class, class... Args>
  static std::tuple<Stored<Args>...> ValuesOf(Result (Class::*)(Args...));
  template <class Result, class Class, class... Args>
  static std::tuple<Stored<Args>...> ValuesOf(Result (Class::*)(Args...) const);
  template <class Values>
  static Key KeyOf(std::string_view eventName) {
    return {std::string(eventName), Payload(std::in_place_type<Values>).index()};
  }

  static VaskEventManager& Live();
  static void Remove(const Key& key, const std::function<bool(const Listener&)>& matches);
  static void Raise(std::string_view eventName, const Payload& payload);

  std::map<Key, std::vector<Listener>> events_;
  std::map<std::string, int> eventTotal_;
};
