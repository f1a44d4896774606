// What can befall a cell's food: turning into another, thawing, and burning to ash.

#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/food/AshController.h"
#include "game/board/food/FoodController.h"
#include "game/board/food/FrozenController.h"
#include "game/board/food/HologramController.h"
#include "game/board/grid/GridManager.h"
#include "game/board/obstacles/ObstacleController.h"
#include "game/board/tile/TileController.h"
#include "game/board/vrell/VrellManager.h"
#include "game/foundation/catalogues/MeshManager.h"
#include "game/foundation/catalogues/SpriteManager.h"
#include "game/foundation/tween/Tween.h"
#include "game/level/chef/DialogHandler.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace {

constexpr float kBombLinger = 0.4f;
constexpr double kConversionTimeout = 5;

// Keeps the object's own x and depth, so a move to this point is purely vertical.
Vec3 AtHeight(const Node& object, float y) { return {object->anchoredPosition.x, y, object->localDepth}; }

}  // namespace

Routine TileController::ConvertFood(FoodType foodType, float foodConvertAnimationTime, Converter converter) {
  // Two magic cards can land on one cell in quick succession. They take turns.
  const int turn = conversionsBegun_++;
  // The first call takes turn 0 and passes at once, as nothing has ended yet. A second one takes
  // turn 1 and waits until the first has raised the ended count to 1.
  co_await Until([this, turn] { return conversionsEnded_ == turn; });

  AnalyticsManager::Instance->Event("food_converted", EnumName(converter));
  foodController->foodShadow->SetEnabled(false);
  co_await RemoveOldLook(foodConvertAnimationTime, converter);

  SetFood(foodType);
  const bool isBlast = converter == Converter::ObstacleOpen;
  foodController->CreateFoodMesh({.isInit = true, .isAnimated = !isBlast, .isConvertedJoker = isBlast});
  const double deadline = Time::Game() + kConversionTimeout;
  // The mesh may arrive some frames later. The deadline keeps a mesh that never comes from holding
  // the cell forever.
  co_await Until([this, deadline] { return foodController->foodMesh || Time::Game() >= deadline; });
  if (foodController->foodMesh) {
    co_await SettleNewFood(foodConvertAnimationTime, converter);
  } else {
    Log::Error("Time Out Convert Food");
  }
  // Has to be reached after a timeout too. A turn that never ended would leave IsConverting true,
  // so the cell could not be selected and later conversions would wait without end.
  ++conversionsEnded_;
}

Routine TileController::RemoveOldLook(float time, Converter converter) {
  if (IsHologram()) {
    // The handle is emptied before the shrinking starts, so the cell stops counting as a hologram
    // at once. The shrinking is not awaited, and the callback's own copy of the node releases it
    // at the end.
    const Node hologram = std::exchange(hologramController, {})->Object();
    Scale(hologram, Vec3(0), time, Bind(this, [hologram] { Assets::Release(hologram); }));
  } else if (const Node mesh = foodController->FoodMeshObject()) {
    if (converter == Converter::ObstacleOpen) {
      co_await PositionChange(mesh, AtHeight(mesh, FoodController::kJokerHop),
                              GridManager::Instance->foodToJokerAnimationTime, scaleCurve);
    } else {
      co_await _Scale(mesh, Vec3(0), time, scaleCurve);
    }
    Assets::Release(mesh);
    // A released mesh still counts until the end of its frame, so without this ConvertFood could
    // take the old mesh for the new one.
    foodController->foodMesh = nullptr;
  }

  if (!IsConvertedObstacle()) co_return;
  if (Holds(ObstacleType::JokerBomb)) {
    // A bomb is not shrunk: it stays at its size for this long and is then released.
    co_await Seconds(kBombLinger);
  } else {
    co_await _Scale(obstacleController->obstacleObject, Vec3(0), time, scaleCurve);
  }
  Assets::Release(obstacleController->obstacleObject);
}

Routine TileController::SettleNewFood(float time, Converter converter) {
  // Waits for the new mesh, so a former obstacle does not pass for a food with nothing to show.
  // IsConverting still keeps fingers off until the turn ends.
  tileType = TileType::Food;
  conversionSparkle->Play();
  const Node mesh = foodController->FoodMeshObject();
  if (converter == Converter::ObstacleOpen) {
    co_await PositionChange(mesh, AtHeight(mesh, 0), GridManager::Instance->foodToJokerAnimationTime, scaleCurve);
  } else {
    co_await _Scale(mesh, lightTileDefaultScale, time, scaleCurve);
  }
  GridManager::PrepareTileFoodShadow(this);
  Bounce();
  // During a cascade the chain's cells are only holes, and their skewer has been served.
  if (!GridManager::Instance->isCascading) VrellManager::Instance->UpdateVrell();
}

void TileController::MeltFrozenAnimate() {
  // Only starts the thaw, and needs ice to be present. IsFrozen stays true until the ice object
  // itself has gone.
  foodController->foodShadow->SetEnabled(false);
  AnalyticsManager::Instance->Event("melted", EnumName(Food()));
  frozenController->animator->SetBool("canOpen", true);
}

void TileController::BurnTile() {
  AnalyticsManager::Instance->Event("burned", EnumName(Food()));
  // The tile type stays Food, so this flag is what makes IsFood false, even before the ash object
  // has arrived and IsAsh can answer.
  isBurned = true;
  ReleaseContents();
  GridManager::PrepareTileFoodShadow(this);
  DialogHandler::Instance->FireFoodBurned();
  // From here the health counts down the ash instead of the food. It is set before CreateAsh
  // because UpdateAsh picks the picture from it.
  tileHealth_ = GridManager::Instance->defaultTileHealth;
  CreateAsh();
}

void TileController::CreateAsh() {
  Assets::Instantiate(MeshManager::Instance->GetAshAsset(), blockParent, Bind(this, [this](const Node& ash) {
                        ashController = ash->Get<AshController>();
                        UpdateAsh();
                      }));
}

void TileController::UpdateAsh() {
  // States count from zero: health 4 shows state 3 and health 1 shows state 0, so the health must
  // be at least 1 here.
  ashController->spriteRenderer->sprite = SpriteManager::Instance->GetAshesWithState(tileHealth_ - 1);
}

void TileController::LightTheTile(bool active) {
  litMark->SetActive(active);
  // The mark follows the card in any case, but a conversion is moving or scaling the mesh itself
  // and must not be disturbed.
  if (!IsTileOnlyFood() || IsConverting()) return;
  foodController->FoodMeshObject()->localScale = active ? lightTileNewScale : lightTileDefaultScale;
}

void TileController::Scale(Node current, Vec3 targetScale, float time, Callback<> onFinish) {
  StartRoutine(_Scale(std::move(current), targetScale, time, scaleCurve, std::move(onFinish)));
}

Routine TileController::_Scale(Node current, Vec3 targetScale, float time, Curve curve, Callback<> onFinish) {
  if (!current) co_return;
  const Vec3 start = current->localScale;
  co_await Tween(time, curve, [&](float t) {
    // The object can be released between two frames, so it is checked at each step.
    if (current) current->localScale = Lerp(start, targetScale, t);
  });
  // An object that went midway gets no onFinish, so nothing else should depend on that call.
  if (current) onFinish();
}

Routine TileController::PositionChange(Node current, Vec3 targetPosition, float time, Curve curve) {
  if (!current) co_return;
  const Vec3 start = current->LocalPosition();
  co_await Tween(time, curve, [&](float t) {
    if (current) current->SetLocalPosition(Lerp(start, targetPosition, t));
  });
}
