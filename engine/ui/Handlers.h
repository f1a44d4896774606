#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerHandler.h"

// The pointer handlers that one object had when it was touched. They are still told of that touch when they have been
// disabled since.
class Handlers {
 public:
  using Message = void (PointerHandler::*)(const PointerEvent&);
  using Test = std::function<bool(PointerHandler&)>;

  // Those of the first object, from `hit` up to the nearest canvas, with live handlers that pass the test.
  static Handlers Above(const Node& hit, const Test& passes = [](PointerHandler&) { return true; });
  // Those that hear a press on `hit`.
  static Handlers OfPressOn(const Node& hit);

  // None when there are no handlers, or their object is gone.
  const Node& Object() const { return object_; }
  void Send(Message message, const PointerEvent& event) const;

 private:
  Node object_;
  std::vector<Ref<Component>> components_;
};
