/*
 * Walks the active scene once, collects the shapes that catch touches and sorts them so that the
 * first hit is the topmost one. Canvas, clip and group settings pass down the tree during the
 * walk, and each shape is stored with its clipped world bounds and its rank. The bounds and ranks
 * stay as they were at construction, while a query checks again that the shape is live and uses
 * its present transform.
 */
#include "engine/ui/TouchMap.h"

#include <optional>

#include "engine/render/Canvas.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/TouchArea.h"

// What the objects above one have decided for it.
struct TouchMap::Surroundings {
  const Canvas* canvas = nullptr;
  std::optional<Rect> clip;
};

TouchMap::TouchMap() {
  for (const Node& root : Scenes::Roots()) {
    if (root) Collect(*root, {});
  }
  // Ranks compare layer first, then order, nearness and place in the walk. The last is unique, so
  // there are no ties, and a child beats its parent when the rest is equal.
  std::ranges::sort(targets_, std::greater(), &Target::rank);
}

// The surroundings are passed by value, so what an object changes reaches its children but not its
// siblings.
void TouchMap::Collect(const SceneObject& object, Surroundings around) {
  if (!object.IsActive()) return;
  TouchArea* area = nullptr;
  Image* image = nullptr;
  for (const auto& owned : object.Components()) {
    Component* component = owned.get();
    if (const auto* canvas = dynamic_cast<Canvas*>(component)) {
      // A disabled canvas, like a group that does not block touches, drops the object and its
      // whole subtree.
      if (!canvas->IsEnabled()) return;
      around.canvas = canvas;
    } else if (!component->IsLive()) {
      continue;
    } else if (auto* picture = dynamic_cast<Image*>(component)) {
      if (picture->catchesTouches) image = picture;
    } else if (const auto* group = dynamic_cast<CanvasGroup*>(component)) {
      if (!group->blocksTouches) return;
    } else if (dynamic_cast<RectClip*>(component)) {
      // Nested clips only narrow: the new rectangle is cut down to the one from above.
      around.clip = around.clip ? around.clip->Intersection(object.WorldRect()) : object.WorldRect();
    } else if (auto* shape = dynamic_cast<TouchArea*>(component); shape && shape->catchesTouches) {
      area = shape;
    }
  }
  // Added after the loop, so a canvas, clip or group counts for the object's own shapes wherever
  // it stands among the components.
  if (image) Add(*image, object.LocalRect(), image->sortingLayer, image->sortingOrder, around);
  if (area) Add(*area, area->Bounds(), SortingLayer::Default, area->sortingOrder, around);
  for (size_t i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i), around);
}

void TouchMap::Add(Component& shape, const Rect& bounds, SortingLayer layer, int order, const Surroundings& around) {
  Rect worldBounds = shape.Object()->ToWorld().Bounds(bounds);
  if (around.clip) worldBounds = worldBounds.Intersection(*around.clip);
  if (worldBounds.Size().x <= 0 || worldBounds.Size().y <= 0) return;

  const Canvas* canvas = around.canvas;
  // A lower z is nearer, so z -4 gives 4 and beats z -1, which gives 1. Under a canvas the value
  // is 0 for each shape, which leaves the order to the walk.
  const float nearness = canvas ? 0 : -shape.Object()->Position().z;
  targets_.push_back(
      {&shape,
       worldBounds,
       canvas != nullptr,
       {canvas ? canvas->sortingLayer : layer, canvas ? canvas->sortingOrder : order, nearness, targets_.size()}});
}

bool TouchMap::Target::Holds(Vec2 world) const {
  // These bounds are the only place where the clip is kept, so this test also enforces it. The
  // shape may have gone since the map was made.
  if (!worldBounds.Contains(world) || !shape || !shape->IsLive()) return false;
  // In local space a turned shape is tested exactly, while its world bounds also cover the empty
  // corners.
  const Vec2 local = shape->Object()->ToWorld().Inverse().Apply(world);
  const Ref<TouchArea> area = shape.As<TouchArea>();
  return area ? area->Contains(local) : shape->Object()->LocalRect().Contains(local);
}

Node TouchMap::At(Vec2 world) const {
  for (const Target& target : targets_) {
    if (target.Holds(world)) return target.shape->Object();
  }
  return {};
}

std::vector<Node> TouchMap::AllOutsideCanvasesAt(Vec2 world) const {
  std::vector<Node> all;
  for (const Target& target : targets_) {
    if (!target.inCanvas && target.Holds(world)) all.emplace_back(target.shape->Object());
  }
  return all;
}
