/*
 * Stores listeners under name and payload kind, and creates the bus on demand for those who
 * subscribe. Raising or removing without a bus does nothing.
 */
#include "game/foundation/events/VaskEventManager.h"

#include "engine/scene/Scenes.h"

void VaskEventManager::OnCreate() { KeepFirstInstance(instance, "VaskEventManager"); }

VaskEventManager& VaskEventManager::Live() {
  if (!instance) Scenes::Spawn(Scenes::Root(), "VaskEventManager", [](Node node) { node->Add<VaskEventManager>(); });
  return *instance;
}

void VaskEventManager::Remove(const Key& key, const std::function<bool(const Listener&)>& matches) {
  if (!instance) return;
  if (const auto event = instance->events_.find(key); event != instance->events_.end()) {
    // The key stays even when its list becomes empty, so a numbered name remains taken.
    std::erase_if(event->second, matches);
  }
}

void VaskEventManager::Raise(std::string_view eventName, const Payload& payload) {
  if (!instance) return;
  const auto event = instance->events_.find({std::string(eventName), payload.index()});
  if (event == instance->events_.end()) return;
  std::erase_if(event->second, [](const Listener& listener) { return !listener.call; });
  // Goes through a copy, because a handler may add or remove listeners and so invalidate the
  // list's iterators.
  for (const Listener& listener : std::vector(event->second)) listener.call(payload);
}

// With "A0" and "A2" taken, "A" gives "A1". The name isn't reserved until someone listens to it.
std::string VaskEventManager::CheckEventListAndReturnEventName(const std::string& eventName) {
  VaskEventManager& bus = Live();
  int number = 0;
  while (bus.events_.contains(KeyOf<std::tuple<>>(eventName + std::to_string(number)))) ++number;
  bus.eventTotal_[eventName] = number + 1;
  return eventName + std::to_string(number);
}
