/*
 * Carries one card from press to drop. HandleDrag only records the finger, while OnFrame moves the
 * card towards it and looks up the cell beneath, so the hover light stays current even when the
 * finger rests. The drop looks the cell up once more, offers it to PowerUpManager and puts the
 * card back, whether or not it was used.
 */
#include "game/board/powerups/MagicCardController.h"

#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Camera.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/board/powerups/PowerUpManager.h"
#include "game/board/tile/TileController.h"
#include "game/foundation/tween/Tween.h"
#include "game/level/tutorial/TutorialManager.h"

namespace {

constexpr const char* kIsHovering = "isHovering";
constexpr Vec2 kDraggedSize{66.6f, 100};
constexpr float kShrinkTime = 0.3f;
// The picture rides above the finger, and leans back over a cell.
constexpr float kLift = 40, kTilt = 30;

}  // namespace

void MagicCardController::OnCreate() {
  myText->SetText(EnumName(foodType));  // the same word in every language
  // RevertCardEffects returns the card to this size and place after each drag.
  myFirstSize_ = Object()->Size();
  myFirstLocation_ = Object()->LocalPosition();
}

// The card trails the finger, and catches up while it rests.
void MagicCardController::OnFrame() {
  // Each frame covers 0.3 of the gap that is left: 100 units become 70, then 49.
  if (finger_) DraggingCard(*finger_, 0.3f);
}

void MagicCardController::HandlePointerDown(const PointerEvent&) {
  if (!PowerUpManager::Instance->IsHatOpen()) return;
  TutorialManager::Instance->SetTutorial(TutorialType::MagicHatLeft);
  myAnimator->SetBool(kIsHovering, true);
}

void MagicCardController::HandlePointerUp(const PointerEvent&) { myAnimator->SetBool(kIsHovering, false); }

void MagicCardController::HandleBeginDrag(const PointerEvent& event) {
  myAnimator->SetBool(kIsHovering, false);
  // Switched off before the pose is set by hand; RevertCardEffects switches it on again.
  myAnimator->SetEnabled(false);
  myImage->Object()->localAngles = Vec3(0);
  myImage->Object()->anchoredPosition.y = kLift;
  finger_ = event.position;
  SmallingCard();
  DraggingCard(event.position, 0.5f);
}

void MagicCardController::HandleDrag(const PointerEvent& event) { finger_ = event.position; }

void MagicCardController::HandleEndDrag(const PointerEvent& event) {
  CheckCardHitTile(event.position);
  HoverAnimate(nullptr);  // first, for a food that is converting keeps whatever size it has
  // hitTile_ may be a cell that cannot take the card, so UseCard tests it again before spending
  // one.
  if (IsHitCollider()) PowerUpManager::Instance->UseCard(hitTile_, foodType);
  RevertCardEffects();
}

void MagicCardController::SmallingCard() {
  shrink_ =
      StartRoutine(TweenField(Node(Object()), &SceneObject::sizeDelta, kDraggedSize, kShrinkTime, cardSmallingCurve));
}

void MagicCardController::DraggingCard(Vec2 finger, float speed) {
  const Vec3 position = Object()->Position();
  Object()->SetPosition(Lerp(position, Vec3(Camera::Main().ScreenToWorld(finger), position.z), speed));
  CheckCardHitTile(finger);
}

void MagicCardController::CheckCardHitTile(Vec2 finger) {
  const std::vector<Node> hits = HitTest::PointCast(Camera::Main().ScreenToWorld(finger));
  hitTile_ = hits.empty() || !PowerUpManager::Instance->IsHatOpen() ? nullptr : hits[0]->GetInParents<TileController>();
  // Over an unsuitable cell nothing is called, so the last usable cell stays lit although hitTile_
  // has moved on.
  if (!hitTile_ || (hitTile_->IsTileAvailable() && !hitTile_->IsConvertedObstacle())) HoverAnimate(hitTile_);
}

void MagicCardController::HoverAnimate(const Tile& tile) {
  // The old light goes out before the new one comes on, so hovering twice over the same cell
  // leaves it lit.
  if (currentEffectedTile_) currentEffectedTile_->LightTheTile(false);
  if (tile) tile->LightTheTile(true);
  currentEffectedTile_ = tile;
  Object()->localAngles.x = tile ? kTilt : 0;
}

void MagicCardController::RevertCardEffects() {
  finger_.reset();
  hitTile_ = nullptr;
  // A drop within the 0.3 seconds of shrinking would otherwise let the tween overwrite the
  // restored size.
  shrink_.Stop();
  Object()->SetSize(myFirstSize_);
  Object()->SetLocalPosition(myFirstLocation_);
  myImage->Object()->anchoredPosition = Vec2(0);
  myAnimator->SetEnabled(true);
}
