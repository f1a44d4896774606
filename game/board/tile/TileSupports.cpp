// The supports picked before a level: each lands on a cell and knocks its food off the board.

#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/render/ParticleSystem.h"
#include "game/board/food/FoodController.h"
#include "game/board/grid/GridManager.h"
#include "game/board/obstacles/ObstacleController.h"
#include "game/board/obstacles/ObstacleManager.h"
#include "game/board/tile/TileController.h"

namespace {

constexpr float kJokerFlightTime = 0.45f;
constexpr float kKnockTime = 0.2f;

// Two straight legs make an arc to the left, up to height 4 and back to 0, taking 0.4 seconds in
// all. The food is released only at the end.
Routine KnockAway(Node food) {
  co_await TileController::PositionChange(food, {-6, 4, -5}, kKnockTime, Curve::Linear());
  co_await TileController::PositionChange(food, {-12, 0, -5}, kKnockTime, Curve::Linear());
  Assets::Release(food);
}

Routine Dip(Node joker) {
  co_await TileController::_Scale(joker, Vec3(0.925f), kKnockTime / 2, Curve::Linear());
  co_await TileController::_Scale(joker, Vec3(1), kKnockTime / 2, Curve::Linear());
}

}  // namespace

void TileController::ChangeTileWithSupport(SupportType supportType) {
  // Taken before the switch, since the joker's case clears the cell's own handle and the routine
  // still has to throw this food off.
  const Node previousFood = foodController->FoodMeshObject();
  switch (supportType) {
    case SupportType::Joker:
      // Without this the wait in SupportJokerComing would end at once on the old food's mesh.
      foodController->foodMesh = nullptr;
      foodController->CreateSupportJoker();
      SetFood(FoodType::Joker);
      // While this handle runs, IsConverting is true and the cell cannot be selected.
      supportArrival_ = StartRoutine(SupportJokerComing(previousFood));
      return;
    case SupportType::Bomb:
      ObstacleManager::Instance->CreateBombWithAnimation(this);
      supportArrival_ = StartRoutine(SupportBombComing(previousFood));
      return;
  }
  ThrowOutOfRange("supportType", supportType);
}

Routine TileController::SupportJokerComing(Node previousFood) {
  co_await Until([this] { return static_cast<bool>(foodController->foodMesh); });
  const Node joker = foodController->FoodMeshObject();
  // Runs beside the flight below for the same time, so the joker reaches full size as it lands.
  StartRoutine(_Scale(joker, Vec3(1), kJokerFlightTime, Curve::Linear()));
  co_await PositionChange(joker, {0, 0, joker->localDepth}, kJokerFlightTime, Curve::Linear());
  GridManager::PrepareTileFoodShadow(this);
  conversionSparkle->Play();
  StartRoutine(Dip(joker));
  co_await KnockAway(previousFood);
  // The joker keeps the depth it flew in at until the old food is gone.
  joker->localDepth = FoodController::kDepth;
}

Routine TileController::SupportBombComing(Node previousFood) {
  co_await Until([this] { return static_cast<bool>(obstacleController->obstacleObject); });
  // The cell becomes an obstacle only once there is an object to show and release.
  tileType = TileType::Obstacle;
  co_await Seconds(0.05f);
  // Stops short of the clip's end so that the knock's first leg overlaps it: a clip of 1 second
  // gives a wait of 0.8.
  co_await Seconds(obstacleController->animator->ClipLength("Bomb_Coming_Start") - kKnockTime);
  GridManager::PrepareTileFoodShadow(this);
  conversionSparkle->Play();
  co_await KnockAway(previousFood);
}
