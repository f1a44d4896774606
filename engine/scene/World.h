#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Scenes.h"

// The owner of every scene object, and the one who calls their hooks. The game reaches it through Scenes.
class World {
 public:
  enum class Phase { Frame, Animate, LateFrame, Layout };

  World();

  // Builds `node` whole, then runs the creation hooks. A build inside another waits for the outer one.
  void Build(const Node& node, const Builder& build);
  void ReplaceScene(const std::string& name, const Builder& build);

  void WakeNewComponents();
  void RunStartHooks();
  void Run(Phase phase);
  void DestroyDoomed();
  // Drops everything without a hook.
  void Clear() { roots.clear(); }

  std::vector<std::unique_ptr<SceneObject>> roots;
  Node sceneRoot;
  std::map<std::string, Builder> scenes;
  int pendingLoads = 0;

 private:
  friend class Component;
  friend class SceneObject;

  void OpenScene(const std::string& name);
  static void Dismantle(SceneObject& object);

  std::vector<Ref<Component>> new_, starting_;
  // Plain pointers, for speed: DestroyDoomed takes a component out before it frees it.
  std::array<std::vector<Component*>, 4> phases_;
  std::vector<Node> doomed_;
  int buildDepth_ = 0;
};
