#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

class Painter;

enum class SortingLayer { Default, TopLayer };
enum class MaskInteraction { None, InsideMask, OutsideMask };

// Anything that is drawn; it shows while it is live. The order is the sorting layer, the sorting order, the depth,
// then the place in the tree. Under a canvas, the canvas's layer and order and the place in the tree alone decide.
class Drawable : public Component {
 public:
  // Labels and other drawables without a picture leave it empty.
  Sprite sprite;
  Color color = kWhite;
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
  MaskInteraction maskInteraction = MaskInteraction::None;

  // Draws in the object's own space.
  virtual void Draw(Painter& painter) const = 0;

  const Drawable* AsDrawable() const final { return this; }
};
