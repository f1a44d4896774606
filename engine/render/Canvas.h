#pragma once

#include "engine/render/Drawable.h"

// Everything under a canvas is drawn in tree order at the canvas's place in the sorting. A disabled canvas hides it
// and lets touches through, while its components and routines go on. A canvas inside another sorts by itself.
class Canvas final : public Component {
 public:
  explicit Canvas(int order = 0) : sortingOrder(order) {}

  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder;
};

// Fades everything under it, and can turn its touches off.
class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksTouches = true;
};

// Cuts what is drawn and touched under it to its object's rectangle.
class RectClip final : public Component {};

// A new object with a canvas that covers the design and measures in design pixels. `parent` measures in world units.
Node AddCanvas(const Node& parent, std::string name, int sortingOrder);
