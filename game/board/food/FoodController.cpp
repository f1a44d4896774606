/*
 * Loads the mesh for the cell's food, places it and plays the fire effect on it. SetFood comes
 * first, since CreateFoodMesh picks the mesh by the stored type; the mesh exists only once the
 * load callback has run, and Place then sets it down or starts its fall. One routine at a time
 * drives the fire effect, and starting or resetting the effect also sets the mesh straight.
 */
#include "game/board/food/FoodController.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/food/FoodJuiceController.h"
#include "game/board/grid/GridManager.h"
#include "game/foundation/catalogues/MeshManager.h"
#include "game/foundation/tween/Tween.h"

namespace {

// A singed food turns through these angles, away from the heat.
constexpr std::array kWobble{20.299f, 0.397f, 22.808f, 2.115f, 20.299f, 0.0f};

}  // namespace

// Null while the cell has no mesh. Straighten and LocalRotateObject allow for that, but the layer
// accessors do not.
Node FoodController::FoodMeshObject() const { return foodMesh ? foodMesh->Object() : nullptr; }

void FoodController::SetFood(FoodType type) {
  foodType = type;
  foodJuiceController->SetJuiceColors(type);
}

void FoodController::JuiceIt() { foodJuiceController->JuiceIt(); }

void FoodController::CreateFoodMesh(Arrival arrival, Callback<> onFinish) {
  Assets::Instantiate(MeshManager::Instance->GetFoodMesh(foodType), meshParent,
                      Bind(this, [this, arrival, onFinish](const Node& mesh) {
                        // The mesh is in its place before the callback runs, so the callback can
                        // use foodMesh.
                        Place(mesh, arrival);
                        onFinish();
                      }));
}

void FoodController::Place(const Node& mesh, Arrival arrival) {
  GridManager& grid = *GridManager::Instance;
  foodMesh = mesh->Get<SpriteRenderer>();
  mesh->localDepth = kDepth;
  if (arrival.isAnimated) mesh->localScale = Vec3(0);
  if (arrival.isMixing) mesh->SetPosition({grid.centerOfGrid, mesh->Position().z});
  if (arrival.isConvertedJoker) mesh->anchoredPosition.y = kJokerHop;
  // Only an initial mesh keeps the size and height set above. For the others both are overwritten:
  // a converted joker rests at 0.3 with isInit, but without it starts at 10 and falls.
  if (arrival.isInit) return;
  mesh->anchoredPosition.y = kDropHeight;
  mesh->localScale = Vec3(1);
  StartRoutine(grid.Fall(myTile));
}

void FoodController::CreateSupportJoker() {
  Assets::Instantiate(MeshManager::Instance->GetFoodMesh(FoodType::Joker), meshParent,
                      Bind(this, [this](const Node& mesh) {
                        foodMesh = mesh->Get<SpriteRenderer>();
                        mesh->SetLocalPosition({5.94f, 0, -6});
                        mesh->localScale = Vec3(10);
                      }));
}

void FoodController::FoodFireEffectAnimation(int state, bool isLoop, float loopDelay) {
  // The old routine must stop first, or a looping wobble could turn the mesh again after it is
  // straightened.
  currentRoutine_.Stop();
  Straighten();
  currentRoutine_ = StartRoutine(FoodFireAnimation(state, isLoop, loopDelay));
}

Routine FoodController::FoodFireAnimation(int state, bool isLoop, float loopDelay) {
  // A state without a clip in the list throws here, before the animator is touched.
  const std::string clip = animationClipList.at(state);
  while (true) {
    foodAnimator->SetEnabled(true);
    foodAnimator->Play("Base Layer." + clip);
    if (state == kSinged) {
      for (const float angle : kWobble) {
        // The clip's length is shared among the six angles, so a clip of 0.6 seconds gives 0.1 to
        // each. The last angle is 0, which leaves the mesh straight. The mesh is looked up anew
        // for each turn, because it may have been handed on meanwhile.
        co_await LocalRotateObject(FoodMeshObject(), {0, angle, 0}, foodAnimator->ClipLength(clip) / kWobble.size());
      }
    }
    foodBurnSpriteRenderer->SetEnabled(state == kBurning);
    if (!isLoop) co_return;
    co_await Seconds(loopDelay);
  }
}

void FoodController::ResetFireEffect() {
  // The routines stop before the rest is reset, so that none of them can switch the animator or
  // the burn sprite on again.
  StopAllRoutines();
  foodAnimator->Play("Base Layer.Food_Burn_Reset");
  foodAnimator->SetEnabled(false);
  foodBurnSpriteRenderer->SetEnabled(false);
  Straighten();
}

void FoodController::Straighten() {
  if (foodMesh) FoodMeshObject()->localAngles = Vec3(0);
}

Routine FoodController::LocalRotateObject(Node baseTransform, Vec3 targetVector3, float time) {
  if (!baseTransform) co_return;
  const Vec3 start = baseTransform->localAngles;
  // The locals live in the coroutine's frame until the tween ends, so the lambda may hold them by
  // reference. The object can vanish during the tween and is checked at each step.
  co_await Tween(time, rotateCurve, [&](float t) {
    if (baseTransform) baseTransform->localAngles = Lerp(start, targetVector3, t);
  });
}
