#pragma once

#include <tuple>
#include <vector>

#include "engine/render/Drawable.h"

// Everything that can be touched at this moment, topmost first. One walk of the scene serves many points.
class TouchMap {
 public:
  TouchMap();

  // The topmost object at a world point, or none.
  Node At(Vec2 world) const;
  std::vector<Node> AllOutsideCanvasesAt(Vec2 world) const;

 private:
  struct Target {
    Ref<Component> shape;  // a TouchArea or an Image
    Rect worldBounds;
    bool inCanvas;
    std::tuple<SortingLayer, int, float, size_t> rank;

    bool Holds(Vec2 world) const;
  };
  struct Surroundings;

  void Collect(const SceneObject& object, Surroundings around);
  void Add(Component& shape, const Rect& bounds, SortingLayer layer, int order, const Surroundings& around);

  std::vector<Target> targets_;
};
