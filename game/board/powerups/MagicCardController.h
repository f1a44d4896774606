#pragma once

#include <optional>

#include "engine/animation/Curve.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerHandler.h"
#include "game/board/tile/Tile.h"
#include "game/data/BoardTypes.h"

class Animator;
class Image;
class Label;

// One card of the magic hat. Dragged over the board it lights the cell under the finger, and dropped there it turns
// that cell's food into its own.
class MagicCardController : public Component, public PointerHandler {
 public:
  FoodType foodType = FoodType::Meat;
  Ref<Label> myText;
  Ref<Image> myImage;
  Ref<Animator> myAnimator;
  Curve cardSmallingCurve = Curve::EaseOut();

  void OnCreate() override;
  void OnFrame() override;

  void HandlePointerDown(const PointerEvent& event) override;
  void HandlePointerUp(const PointerEvent& event) override;
  bool TakesDrag(const PointerEvent&) const override { return !finger_; }
  void HandleBeginDrag(const PointerEvent& event) override;
  void HandleDrag(const PointerEvent& event) override;
  void HandleEndDrag(const PointerEvent& event) override;

  bool IsHitCollider() const { return static_cast<bool>(hitTile_); }

 private:
  void SmallingCard();
  void DraggingCard(Vec2 finger, float speed);
  void CheckCardHitTile(Vec2 finger);
  // None puts out the lit cell.
  void HoverAnimate(const Tile& tile);
  void RevertCardEffects();

  // Where the dragging finger is on the screen.
  std::optional<Vec2> finger_;
  // The cell under the finger, and the last usable one.
  Tile hitTile_, currentEffectedTile_;
  Vec2 myFirstSize_{0};
  Vec3 myFirstLocation_{0};
  RoutineHandle shrink_;
};
