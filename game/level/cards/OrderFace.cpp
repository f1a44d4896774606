/*
 * Plays the end of a card in two routines. ConvertOrderToFaceAnimation folds the card down to its
 * face and may show a dialog; SendFaceToScore flies the face to the score bar and then reports the
 * result. The small helpers at the end wrap tweens that can run side by side.
 */
#include "engine/render/Canvas.h"
#include "game/foundation/effects/Popping.h"
#include "game/foundation/tween/Tween.h"
#include "game/level/cards/DisplayOrderPatientBar.h"
#include "game/level/cards/OrderController.h"
#include "game/level/cards/OrderDisplay.h"
#include "game/level/cards/OrderFaceDialog.h"
#include "game/level/orders/OrderManager.h"
#include "game/level/score/ScoreManager.h"

namespace {

constexpr float kLandingOffset = 0.2f;
// A final scale, not a factor on the one the face starts with.
constexpr float kLandingScale = 0.2f;

}  // namespace

Routine OrderController::ConvertOrderToFaceAnimation(float similarityValue, bool isMissed, bool openText) {
  const OrderManager& orders = *OrderManager::Instance;
  const float time = orders.convertingFaceTime;
  // Blocked before the first wait, so the card cannot be pressed again while it folds.
  canvasGroup->blocksTouches = false;
  // A size change still running would go on writing size and scale during the transitions below.
  orderDisplay->StopAnimation();
  orderStatus->Object()->SetActive(false);
  displayOrderPatientBar->DisableImage();
  for (const auto& row : listFoodRowDisplay) row->DisableAllImages();

  // Both the card and its visible part keep their width and shrink to the height of the face.
  for (const Node& rect : {Node(Object()), Node(orderDisplay->Object())}) {
    StartRoutine(
        RectSizeChanger(rect, {rect->Size().x, faceImage->Object()->Size().y}, time, orders.convertingFaceCurve));
  }
  StartRoutine(CanvasGroupAlphaTransition(paper, 0, 0, time, orders.convertingFaceCurve));
  // The resizing and the fading of the paper were started without waiting. This transition takes
  // the same time, so waiting for it covers them all.
  co_await ColorTransition(faceImage, kWhite, time, orders.convertingFaceCurve);

  if (openText) orderFaceDialog->OpenDialog(similarityValue, isMissed);
  facePopping->Pop();
  co_await Seconds(orders.faceDialogWaitTime);
  orderFaceDialog->CloseDialog();
  co_await Seconds(orders.faceDialogCloseTime);
}

Routine OrderController::SendFaceToScore(bool check, int mistake, float similarity, bool isGameFinished) {
  const OrderManager& orders = *OrderManager::Instance;
  // Waits for the flight, so the score changes when the face lands and not when it sets off.
  co_await SendFaceToScoreAnimation(orderDisplay->Object(), ScoreManager::Instance->scoreBarTransform,
                                    orders.faceGoTime, orders.faceGoScoreBarCurve);
  ScoreManager::Instance->UpdateScore(this, check, mistake, similarity, isGameFinished);
}

// Straight across and along the curve upwards, which makes an arc.
Routine OrderController::SendFaceToScoreAnimation(Node baseTransform, Node targetTransform, float time, Curve curve) {
  const Vec3 start = baseTransform->Position(), startScale = baseTransform->localScale;
  const Vec3 goal = targetTransform->Position() + Vec3(kLandingOffset, 0, 0);
  // The fade overlaps the landing: with a time of 0.6 it starts at 0.4 and lasts 0.3, so the face
  // is two thirds faded on arrival.
  StartRoutine(CanvasGroupAlphaTransition(canvasGroup, 0, time / 1.5f, time * 0.5f, Curve::Linear()));
  co_await Tween(time, Curve::Linear(), [&](float t) {
    // The curve bends the height alone. Halfway, with a curve value of 0.8, the face is at 50%
    // across and 80% up.
    baseTransform->SetPosition({Lerp(start.x, goal.x, t), Lerp(start.y, goal.y, curve.Evaluate(t)), start.z});
    baseTransform->localScale = Lerp(startScale, Vec3(kLandingScale), t);
  });
}

Routine OrderController::RectSizeChanger(Node baseRect, Vec2 targetSize, float time, Curve curve) {
  return TweenField(baseRect, &SceneObject::sizeDelta, targetSize, time, std::move(curve));
}

Routine OrderController::CanvasGroupAlphaTransition(Ref<CanvasGroup> group, float targetAlpha, float delay, float time,
                                                    Curve curve) {
  // A delay of 0, as for the paper, asks for no wait before the fade.
  return Delayed(delay, TweenField(group, &CanvasGroup::alpha, targetAlpha, time, std::move(curve)));
}

Routine OrderController::ColorTransition(Ref<Image> baseImage, Color targetColor, float time, Curve curve) {
  return TweenField(baseImage, &Image::color, targetColor, time, std::move(curve));
}
