/*
 * Makes a canvas object of the design's size, scaled so that 143 of its units span one world unit.
 */
#include "engine/render/Canvas.h"

#include "engine/render/Camera.h"

Node AddCanvas(const Node& parent, std::string name, int sortingOrder) {
  Node node = parent->AddChild(std::move(name), {}, kDesignSize);
  node->localScale = {1 / kPixelsPerUnit, 1 / kPixelsPerUnit, 1};
  node->Add<Canvas>(sortingOrder);
  return node;
}
