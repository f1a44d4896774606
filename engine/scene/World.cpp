/*
 * Owns the object trees and moves components through their life. New ones wait in `new_` for
 * OnCreate and OnEnable, then in `starting_` for OnStart, and only then does Run call their phase
 * hooks. Doomed objects are queued too, and DestroyDoomed takes them apart before freeing them.
 * Each queue is swapped out before it is walked, so hooks may add to it.
 */
#include "engine/scene/World.h"

namespace {

// A copy, because hooks add and move objects.
std::vector<Ref<Component>> ComponentsUnder(SceneObject& root) {
  std::vector<Ref<Component>> all;
  root.Walk([&](const SceneObject& object) {
    for (const auto& component : object.Components()) all.emplace_back(component.get());
  });
  return all;
}

}  // namespace

World::World() { OpenScene(""); }

void World::OpenScene(const std::string& name) {
  sceneRoot = roots.emplace(roots.begin(), new SceneObject(name))->get();
}

void World::Build(const Node& node, const Builder& build) {
  ++buildDepth_;
  try {
    build(node);
  } catch (...) {
    // Without this a failed build would keep WakeNewComponents from ever waking anything again.
    --buildDepth_;
    node->Destroy();
    throw;
  }
  --buildDepth_;
  WakeNewComponents();
}

void World::ReplaceScene(const std::string& name, const Builder& build) {
  if (sceneRoot) sceneRoot->Destroy();
  // The old scene is gone before the new one is built, so the two never meet.
  DestroyDoomed();
  OpenScene(name);
  Build(sceneRoot, build);
}

void World::WakeNewComponents() {
  // Repeats because hooks can add further components.
  while (buildDepth_ == 0 && !new_.empty()) {
    const auto batch = std::exchange(new_, {});
    for (const auto& component : batch) {
      if (!component || component->Object()->IsDoomed()) continue;
      component->created_ = true;
      Guarded([&] { component->OnCreate(); });
    }
    // A second pass, so that every OnCreate of the batch comes before its first OnEnable. The
    // checks are repeated because those hooks may have doomed objects.
    for (const auto& component : batch) {
      if (!component || component->Object()->IsDoomed()) continue;
      component->awake_ = true;
      component->RefreshLive();
    }
  }
}

void World::RunStartHooks() {
  WakeNewComponents();
  while (!starting_.empty()) {
    for (const auto& component : std::exchange(starting_, {})) {
      // One switched off before its start is dropped here; RefreshLive queues it again when it
      // goes live.
      if (!component || !component->live_ || component->started_) continue;
      component->started_ = true;
      Guarded([&] { component->OnStart(); });
    }
    WakeNewComponents();
  }
}

void World::Run(Phase phase) {
  static constexpr std::array kHooks{&Component::OnFrame, &Component::OnAnimate, &Component::OnLateFrame,
                                     &Component::OnLayout};
  RunStartHooks();
  const auto hook = kHooks[static_cast<size_t>(phase)];
  const auto& components = phases_[static_cast<size_t>(phase)];
  // By index, because a hook may add components and so grow the list. Those have not started, and
  // are passed over until a later Run.
  for (size_t i = 0; i < components.size(); ++i) {
    Component* component = components[i];
    if (component->live_ && component->started_) Guarded([&] { (component->*hook)(); });
  }
}

void World::DestroyDoomed() {
  if (doomed_.empty()) return;
  // Freed together at the end, so that one object's last hook can still reach another that goes in the same frame.
  std::vector<Node> dismantled;
  // An OnDestroy may doom further objects, hence the loop.
  while (!doomed_.empty()) {
    for (const Node& node : std::exchange(doomed_, {})) {
      Dismantle(*node);
      dismantled.push_back(node);
    }
  }
  // Must come before the freeing below, as IsDoomed is asked through the still living object.
  for (auto& components : phases_) {
    std::erase_if(components, [](const Component* each) { return each->Object()->IsDoomed(); });
  }
  for (const Node& node : dismantled) {
    // Dropping the result frees the object. A handle is already empty if its object went with a
    // doomed parent.
    if (node) node->Detach();
  }
}

void World::Dismantle(SceneObject& object) {
  object.SetActive(false);
  for (const auto& component : ComponentsUnder(object)) {
    // Clearing `created_` gives one OnDestroy even when parent and child are both doomed, and none
    // without an OnCreate.
    if (std::exchange(component->created_, false)) Guarded([&] { component->OnDestroy(); });
  }
}
