// The line through the chain, and the serve that sweeps along it.

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/board/food/FoodController.h"
#include "game/board/grid/GridManager.h"
#include "game/board/tile/TileController.h"
#include "game/board/vrell/VrellDisplay.h"
#include "game/board/vrell/VrellManager.h"
#include "game/foundation/tween/Tween.h"
#include "game/level/cards/OrderController.h"
#include "game/level/orders/OrderManager.h"
#include "game/level/targets/CanvasFoodTransition.h"
#include "game/level/targets/LevelTargetManager.h"

namespace {

constexpr float kStraightOverhang = 0.6f, kDiagonalOverhang = 0.5f;
constexpr float kTrailDepth = -10;

// How far the line sticks out past the cell at one of its ends.
Vec3 Overhang(const Tile& end, const Tile& inner) {
  // The direction is taken from the end towards its neighbour and then turned round, so both ends
  // of the chain can use the same code.
  const Direction outward = GridManager::GetOppositeDirection(GridManager::GetTargetDirection(end, inner));
  const float length = GridManager::IsCross(outward) ? kDiagonalOverhang : kStraightOverhang;
  return {GridManager::GetDirectionValue(outward) * length, 0};
}

}  // namespace

void VrellManager::UpdateLineRendering() {
  // An empty chain must not reach LineRendering, which reads the first point without a check.
  GridManager::Instance->selectedTileList.empty() ? ClearLineRendering() : LineRendering();
}

void VrellManager::ClearLineRendering() { lineRenderer->points.clear(); }

void VrellManager::LineRendering() {
  const Tiles& chain = GridManager::Instance->selectedTileList;
  std::vector<Vec3> points;
  for (const Tile& tile : chain) points.push_back(tile->Object()->Position());
  // A lone cell has no neighbour to give a direction, so it gets an upright stroke, 0.6 below its
  // centre to 0.6 above, 1.2 long in all.
  if (chain.size() == 1) {
    const Vec3 up{0, kStraightOverhang, 0};
    points = {points[0] - up, points[0] + up};
  } else {
    points.front() += Overhang(chain[0], chain[1]);
    points.back() += Overhang(chain.end()[-1], chain.end()[-2]);
  }
  lineRenderer->points = std::move(points);
}

Routine VrellManager::VrellSendAnimation() {
  // Judged before the wait below, so a conversion that ends during it cannot change the verdict.
  // The tolerance absorbs float rounding.
  const bool isPerfect = std::abs(GetOrderValidationRate(OrderManager::Instance->current->orderData) - 1) < 0.001f;
  co_await GridManager::Instance->UntilConverted();  // a support may still be landing
  // Both lists are copied because the loop below spans many frames, and the shared ones may be
  // changed or cleared meanwhile.
  const Tiles chain = GridManager::Instance->selectedTileList;
  const std::vector<Vec3> points = lineRenderer->points;
  if (points.empty()) co_return;

  display->Serve();
  trailRenderer->Object()->SetPosition({Vec2(points[0]), kTrailDepth});
  trailRenderer->SetEnabled(true);
  // Cleared only after the move to the first point; otherwise the trail could draw a streak from
  // where it last stood.
  trailRenderer->Clear();
  std::vector<Node> foods;
  for (size_t i = 0; i < points.size(); ++i) {
    // The trail already stands on the first point, so that food is hung at once and each later one
    // when the trail arrives.
    if (i > 0) co_await TrailMover(points[i]);
    if (i < chain.size()) foods.push_back(HangOnTrail(chain[i], isPerfect));  // a lone food has a line of two points
  }
  co_await ClearLineRenderingWithAnimation();
  (isPerfect ? perfectBurst : wrongBurst)->Play();
  co_await SendFoodToScore(foods);
  trailRenderer->SetEnabled(false);
}

// Takes the food's mesh off its cell and makes it a child of the trail, which then carries it
// along. The caller keeps the returned node, since SendFoodToScore has to shrink and release it.
Node VrellManager::HangOnTrail(const Tile& tile, bool isPerfect) {
  FoodController& food = *tile->foodController;
  const Node mesh = food.FoodMeshObject();
  CanvasFoodTransition::Instance->SoulMoveToGoal(
      isPerfect, false, LevelTargetManager::Instance->GetTarget(food.foodType, false, false), mesh);
  food.ResetFireEffect();
  food.JuiceIt();
  food.foodShadow->SetEnabled(false);
  tile->selectedMark->SetActive(false);
  mesh->SetParent(trailRenderer->Object());
  mesh->SetLocalPosition({0, 0, FoodController::kDepth});
  return mesh;
}

Routine VrellManager::TrailMover(Vec2 point) {
  return MoveToTargetWithLerp(trailRenderer->Object(), {point, kTrailDepth}, vrellSendAnimationTime,
                              trailPositionCurve);
}

Routine VrellManager::ClearLineRenderingWithAnimation() {
  std::vector<Vec3>& points = lineRenderer->points;
  // Each pass slides the first point onto the second and drops it, so the line shrinks from its
  // start. Three points take two passes, and one point stays behind, too few to draw a line.
  while (points.size() > 1) {
    co_await MoveToTargetWithLerp(points[0], points[1], vrellSendClearingTime);
    // The line may have been cleared during the wait, and erasing from an empty vector is
    // undefined.
    if (!points.empty()) points.erase(points.begin());
  }
}

Routine VrellManager::SendFoodToScore(std::vector<Node> foods) {
  const float time = GridManager::Instance->foodConvertAnimationTime / 2;
  // The scalings are started without waiting for each, so all foods shrink together. The single
  // wait below covers the same time, and only then are the nodes released.
  for (const Node& food : foods) StartRoutine(TileController::_Scale(food, Vec3(0), time, Curve::EaseIn()));
  co_await Seconds(time);
  for (const Node& food : foods) Assets::Release(food);
}

Routine VrellManager::MoveToTargetWithLerp(Node transform, Vec3 target, float time, Curve curve) {
  const Vec3 start = transform->Position();
  // The lambda may capture by reference because the parameters and start live in the coroutine's
  // frame until the tween is done.
  co_await Tween(time, curve, [&](float t) { transform->SetPosition(Lerp(start, target, t)); });
}

Routine VrellManager::MoveToTargetWithLerp(Vec3 start, Vec3 target, float time) {
  co_await Tween(time, Curve::Linear(), [&](float t) {
    // The first point is looked up anew at each step, as the line can be emptied in the middle of
    // the tween. The start and target are copies, so overwriting the point does not disturb the
    // path.
    if (!lineRenderer->points.empty()) lineRenderer->points[0] = Lerp(start, target, t);
  });
}
