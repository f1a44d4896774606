/*
 * Gives the game its access to the current run's World: scenes are kept as builders by name, loads
 * are posted to the runtime, and spawning happens at once.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Runtime.h"
#include "engine/scene/World.h"

// A name registered again replaces its earlier builder.
void Scenes::Register(std::string name, Builder build) { PerRun<World>().scenes[std::move(name)] = std::move(build); }

void Scenes::Load(const std::string& name) {
  World& world = PerRun<World>();
  // Checked here, so that the caller gets the exception and not the posted task.
  if (!world.scenes.contains(name)) throw std::invalid_argument("there is no scene named \"" + name + '"');
  ++world.pendingLoads;
  Runtime::Current().Post([&world, name] {
    // Of several loads asked for at once only the last would be seen.
    if (--world.pendingLoads == 0) world.ReplaceScene(name, world.scenes.at(name));
  });
}

bool Scenes::IsLoading() { return PerRun<World>().pendingLoads > 0; }

const std::string& Scenes::ActiveName() { return Root()->name; }

Node Scenes::Root() { return PerRun<World>().sceneRoot; }

std::vector<Node> Scenes::Roots() {
  std::vector<Node> roots;
  for (const auto& root : PerRun<World>().roots) roots.emplace_back(root.get());
  return roots;
}

Node Scenes::Spawn(Node parent, std::string name, const Builder& build) {
  Node node = parent->AddChild(std::move(name));
  // Within another build the hooks wait, so the returned object may not have had its OnCreate yet.
  PerRun<World>().Build(node, build);
  return node;
}

std::vector<Node> Scenes::FindWithTag(std::string_view tag) {
  std::vector<Node> found;
  for (const Node& root : Roots()) {
    root->Walk([&](SceneObject& object) {
      if (object.IsActive() && object.tag == tag) found.emplace_back(&object);
    });
  }
  return found;
}
