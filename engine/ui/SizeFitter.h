#pragma once

#include <limits>

#include "engine/scene/SceneObject.h"

class Label;
class LayoutGroup;

// Keeps its object as wide or as high as the layout group or the label on that object needs.
class SizeFitter : public Component {
 public:
  explicit SizeFitter(bool width = true, bool height = true) : fitsWidth(width), fitsHeight(height) {}

  bool fitsWidth, fitsHeight;
  float maxWidth = std::numeric_limits<float>::max();

  // Answers whether the size changed.
  bool Fit();

  void OnLayout() override;

 private:
  Ref<LayoutGroup> group_;
  Ref<Label> label_;
};
