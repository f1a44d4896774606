#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// Lines up its object's active children, each at its own size, whatever its scale. It moves them only when it is
// enabled or something that matters has changed, so a child may be animated in between.
class LayoutGroup : public Component {
 public:
  float spacing = 0;
  Padding padding;
  // Where the children sit in the rectangle: (0, 0) the lower left, (0.5, 1) the top centre.
  Vec2 alignment{0.5f};

  // The children with their spacing and the padding.
  Vec2 PreferredSize() const;
  void Arrange();

  void OnEnable() override { arrangedFor_ = 0; }
  void OnLayout() override;

 protected:
  // How many children stand side by side in one line.
  virtual size_t PerLine() const = 0;

 private:
  template <class Visit>
  void ForEachLine(const Visit& visit) const;
  uint64_t Fingerprint() const;

  uint64_t arrangedFor_ = 0;
};

// From left to right.
class HorizontalLayoutGroup : public LayoutGroup {
  size_t PerLine() const override { return SIZE_MAX; }
};

// From top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
  size_t PerLine() const override { return 1; }
};

// Rows of `columns` children, from the top.
class GridLayoutGroup : public LayoutGroup {
 public:
  size_t columns = 2;

 private:
  size_t PerLine() const override { return columns; }
};

// Fits and arranges an object and everything active under it now, rather than at the end of the frame.
void RebuildLayout(const Node& root);
