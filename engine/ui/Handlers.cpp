/*
 * Gathers the handlers that one object offers for a hit, and later sends them pointer messages,
 * skipping components that are gone.
 */
#include "engine/ui/Handlers.h"

#include "engine/render/Canvas.h"

Handlers Handlers::Above(const Node& hit, const Test& passes) {
  Handlers found;
  for (SceneObject* object = hit.Get(); object; object = object->Parent()) {
    // Goes by index and asks the size anew, since a test runs handler code that may change the
    // list.
    for (size_t i = 0; i < object->Components().size(); ++i) {
      Component* component = object->Components()[i].get();
      auto* handler = dynamic_cast<PointerHandler*>(component);
      if (!handler || !component->IsLive()) continue;
      Guarded([&] {
        if (passes(*handler)) found.components_.emplace_back(component);
      });
    }
    if (!found.components_.empty()) found.object_ = object;
    // Checked last, so the canvas's own handlers are tried too.
    if (found.object_ || object->Get<Canvas>()) break;
  }
  return found;
}

Handlers Handlers::OfPressOn(const Node& hit) {
  const Handlers interceptors = Above(hit, &PointerHandler::InterceptsPress);
  // An interceptor anywhere up to the canvas goes ahead of a nearer handler.
  return interceptors.Object() ? interceptors : Above(hit);
}

void Handlers::Send(Message message, const PointerEvent& event) const {
  for (const Ref<Component>& component : components_) {
    if (auto* handler = dynamic_cast<PointerHandler*>(component.Get())) Guarded([&] { (handler->*message)(event); });
  }
}
