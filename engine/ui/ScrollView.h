#pragma once

#include "engine/ui/PointerHandler.h"
#include "engine/ui/TouchArea.h"

// Lets a finger or the wheel move `content`, a child, behind this object's rectangle. The content coasts when it is
// let go and springs back from beyond its ends. A drag across its direction is left to a view above it. To cut the
// content off, add a RectClip.
class ScrollView : public TouchArea, public PointerHandler {
 public:
  Node content;
  bool horizontal = false, vertical = true;
  // The normalised position, in each frame in which the content has moved.
  Signal<Vec2> onValueChanged;

  // (0, 0) shows the content's lower left, (1, 1) its upper right. Content that fits rests at the top left.
  Vec2 NormalizedPosition() const;
  // Also stops it coasting.
  void SetNormalizedPosition(Vec2 position);
  bool IsDragging() const { return finger_ != kNoFinger; }

  void OnDisable() override;
  void OnLateFrame() override;
  bool InterceptsPress() const override;
  void HandlePointerDown(const PointerEvent& event) override;
  bool TakesDrag(const PointerEvent& event) const override;
  void HandleBeginDrag(const PointerEvent& event) override;
  void HandleDrag(const PointerEvent& event) override;
  void HandleEndDrag(const PointerEvent& event) override;
  bool HandleWheel(const PointerEvent& event) override;

 protected:
  // The anchored positions between which the content covers the view.
  Rect Limits() const;
  // Moves the content for one frame while no finger holds it.
  virtual void Coast(float seconds);

  Vec2 velocity_{0};

 private:
  static constexpr int kNoFinger = INT32_MIN;

  Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
  Vec2 LocalPoint(Vec2 screen) const;

  int finger_ = kNoFinger;
  Vec2 grabOffset_{0}, lastPosition_{0};
};
