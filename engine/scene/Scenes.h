#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

// Fills an empty object: a scene's root, or a new instance of a template.
using Builder = std::function<void(Node)>;

namespace Scenes {

void Register(std::string name, Builder build);
// Replaces the active scene in the next frame. Wait for it with `Until([] { return !Scenes::IsLoading(); })`.
// An unknown name throws.
void Load(const std::string& name);
bool IsLoading();
const std::string& ActiveName();
// The active scene's root.
Node Root();
// The scene's root and the persistent objects.
std::vector<Node> Roots();

// Makes an object at once: builds it whole under `parent`, then runs its creation hooks.
Node Spawn(Node parent, std::string name, const Builder& build);

// Active objects only.
std::vector<Node> FindWithTag(std::string_view tag);

// The first component of that class anywhere, or none. Slow: for tests and tools.
template <class T>
Ref<T> Find() {
  for (const Node& root : Roots()) {
    if (Ref<T> found = root->GetInChildren<T>()) return found;
  }
  return {};
}

}  // namespace Scenes
