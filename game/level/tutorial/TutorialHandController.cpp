/*
 * Drives the pointing hand in two ways: looping along a path of cells, or staying on an order card
 * while it pulses. Walk and Follow share one routine handle, so the old movement must be stopped
 * before a new one is stored. The pulse has a handle of its own and can run beside either, and
 * HandActive(false) stops everything.
 */
#include "game/level/tutorial/TutorialHandController.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/foundation/tween/TransitionFunctions.h"
#include "game/level/cards/OrderController.h"
#include "game/level/orders/OrderManager.h"

namespace {

constexpr float kPauseAtEnd = 0.5f;
constexpr float kPointingAngle = -45;

// Measured from the top edge, so that the finger is on the smallest card too.
Vec3 PointOn(const Node& card) {
  const Rect rect = card->WorldRect();
  // A card whose top edge is at 3 gets the fingertip at 2.4, whatever its height.
  return {rect.Centre().x, rect.max.y - 0.6f, 0};
}

}  // namespace

Node TutorialHandController::Hand() const { return handSpriteRenderer->Object(); }

void TutorialHandController::PutHand(Vec2 position) {
  Hand()->SetPosition({position, 0});
  Hand()->localDepth = 0;
}

void TutorialHandController::HandActive(bool active) {
  handSpriteRenderer->SetEnabled(active);
  if (active) return;
  StopClickEffect();
  StopHandMove();
}

void TutorialHandController::HandMove(std::vector<Vec3> positions, float time) {
  HandActive(true);
  // Showing the hand stops nothing, so an earlier walk would otherwise pull against the new one.
  StopHandMove();
  handMoveRoutine_ = StartRoutine(Walk(std::move(positions), time));
}

// Owns its positions, since the walk outlives the call and the caller's list may be rebuilt
// meanwhile. It loops until its handle is stopped.
Routine TutorialHandController::Walk(std::vector<Vec3> positions, float time) {
  while (true) {
    // Each round jumps back to the start instead of gliding there. An empty path throws here.
    PutHand(positions.at(0));
    for (size_t i = 1; i < positions.size(); ++i) {
      // Only x and y come from the cell; the hand keeps its own depth.
      const Vec3 next{Vec2(positions[i]), Hand()->Position().z};
      co_await transitionFunctions->_Move(Hand(), next, 0, time, pointHandMoveCurve);
    }
    co_await Seconds(kPauseAtEnd);
  }
}

void TutorialHandController::PointHandToPosition(Vec3 targetPosition) {
  StopHandMove();
  PutHand(targetPosition);
  Hand()->localAngles.z = kPointingAngle;
}

void TutorialHandController::ShowOrder(int orderIndex) {
  // The index must be valid, which SendOrderTutorial ensures by clamping it.
  const auto card = OrderManager::Instance->listOrderController.at(orderIndex);
  HandActive(true);
  card->orderButton->SetInteractable(true);
  PointHandToPosition(PointOn(card->Object()));
  // Follow sets only the position, so the angle given just above stays.
  handMoveRoutine_ = StartRoutine(Follow(card->Object()));
}

// The column may still be sliding after an earlier serve.
Routine TutorialHandController::Follow(Node card) {
  while (card) {
    PutHand(PointOn(card));
    co_await NextFrame();
  }
}

void TutorialHandController::StartClickEffect() {
  StopClickEffect();
  clickRoutine_ = StartRoutine(Pulse());
}

Routine TutorialHandController::Pulse() {
  while (true) {
    // By default each of the two scalings takes 1 second.
    for (const float scale : {kPressedScale, kRaisedScale}) {
      co_await transitionFunctions->_Scale(Hand(), Vec3(scale), 0, OneClickTime(), pointHandClickCurve);
    }
  }
}
