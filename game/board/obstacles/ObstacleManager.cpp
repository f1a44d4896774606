/*
 * Creates obstacles and opens those that the chain touches. Objects arrive through callbacks, and
 * Register then ties each to its cell and lists it; the turns work from that list, so an obstacle
 * whose object has not arrived is passed over. ObstacleOpenEvents goes through the types in order
 * of priority and finishes one before it starts the next. busyTileList is shared by all bombs of a
 * serve and emptied at the end of it.
 */
#include "game/board/obstacles/ObstacleManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "game/board/grid/GridManager.h"
#include "game/board/obstacles/IngredientBoxLook.h"
#include "game/board/obstacles/ObstacleController.h"
#include "game/board/tile/TileController.h"
#include "game/foundation/events/Track.h"

// Returns a copy, in order of registration, so callers can keep iterating while OpenObstacle
// erases from the list itself.
ObstacleManager::Obstacles ObstacleManager::GetObstaclesToList(ObstacleType obstacleTypeToFind) const {
  Obstacles found;
  for (const auto& obstacle : listObstacleControllers) {
    if (obstacle->obstacleType == obstacleTypeToFind && std::ranges::count(found, obstacle) == 0)
      found.push_back(obstacle);
  }
  return found;
}

const AssetReference& ObstacleManager::GetObstacleAsset(ObstacleType type) const {
  // Throws if the data holds no asset for the type.
  return obstacleData.obstacles.at(Index(type));
}

// For anything but a box the argument is not passed on: the asset follows each cell's own
// obstacleType, which must therefore be set beforehand.
void ObstacleManager::CreateObstacle(ObstacleType obstacleType, const Tiles& tileControllers, bool isInit) {
  if (obstacleType == ObstacleType::IngredientBox) return CreateIngredientBox(tileControllers);
  CreateObstacle(tileControllers, isInit);
}

void ObstacleManager::CreateObstacle(const Tiles& tilesToBeConverted, bool isInit) {
  for (const Tile& tile : tilesToBeConverted) {
    // Only the last cell's callback ends the loading step, and only while the grid is being built,
    // so the step ends once per call and not once per obstacle.
    const bool endsStep = isInit && tile == tilesToBeConverted.back();
    Assets::Instantiate(GetObstacleAsset(tile->obstacleController->obstacleType), tile->obstacleParent,
                        Bind(this, [=, this](const Node& object) {
                          Register(tile, object, {tile});
                          if (endsStep) Track::End(GridManager::rootTrackKey);
                        }));
  }
}

void ObstacleManager::CreateIngredientBox(const Tiles& pivotTiles) {
  for (const Tile& pivot : pivotTiles) {
    Tiles covered = pivot->GetIngredientBoxPivotNeighbours();
    // The pivot has to come first, because IngredientBoxLook::Fit measures the box from the front
    // cell.
    covered.insert(covered.begin(), pivot);
    const bool endsStep = pivot == pivotTiles.back();
    Assets::Instantiate(GetObstacleAsset(ObstacleType::IngredientBox), pivot->obstacleParent,
                        Bind(this, [=, this](const Node& object) {
                          object->Get<IngredientBoxLook>()->Fit(covered);
                          Register(pivot, object, covered);
                          if (endsStep) Track::End(GridManager::rootTrackKey);
                        }));
  }
}

void ObstacleManager::CreateBombWithAnimation(const Tile& tileController) {
  Assets::Instantiate(GetObstacleAsset(ObstacleType::JokerBomb), tileController->obstacleParent,
                      Bind(this, [=, this](const Node& object) {
                        // Register comes first, as it sets the animator that plays the arrival.
                        // The cell's type changes to bomb only now that the object is there.
                        Register(tileController, object, {tileController});
                        tileController->obstacleController->SetObstacleType(ObstacleType::JokerBomb);
                        tileController->obstacleController->animator->Play("Base Layer.Bomb_Coming_Start");
                      }));
}

void ObstacleManager::Register(const Tile& tile, const Node& object, const Tiles& covered) {
  tile->obstacleController->obstacleObject = object;
  tile->obstacleController->animator = object->Get<Animator>();
  // Every covered cell learns the whole list, but only `tile` gets the object and an entry in
  // listObstacleControllers, so a box counts as one obstacle.
  for (const Tile& each : covered) each->obstacleController->myDependencies = covered;
  listObstacleControllers.push_back(tile->obstacleController);
}

// Clears the lists only; the objects themselves are not released here.
void ObstacleManager::ForgetObstacles() {
  listObstacleControllers.clear();
  waitingToOpenObstacleControllers.clear();
  ingredientBoxFoodTypes.clear();
  busyTileList.clear();
}

Routine ObstacleManager::ObstacleOpenEvents() {
  // Fire is not in the default priority list and so gets no opening turn. The claims in
  // busyTileList must last through all types, hence the clearing after the loop.
  for (const ObstacleType type : obstacleOpenPriorityList) co_await ObstacleEvents(type);
  busyTileList.clear();
}

Routine ObstacleManager::ObstacleEvents(ObstacleType type) {
  // Taken once, before any opening, and used again below to find blasts still running, although
  // those bombs have left the main list by then.
  const Obstacles obstacles = GetObstaclesToList(type);
  for (const auto& obstacle : obstacles) {
    if (IsNeighbourSelected(obstacle)) co_await obstacle->OpenObstacle();
  }
  // A blast converts the cells around it, so nothing else may fill, empty or move them until it is over.
  co_await Until([&] { return std::ranges::none_of(obstacles, &ObstacleController::IsExploding); });
  co_await GridManager::Instance->UntilConverted();
  co_await NextFrame();
}

// True as soon as one cell of the chain is among the obstacle's neighbours; an empty chain touches
// nothing.
bool ObstacleManager::IsNeighbourSelected(const Ref<ObstacleController>& obstacle, const Tiles* selectedList) {
  const Tiles& chain = selectedList ? *selectedList : GridManager::Instance->selectedTileList;
  return std::ranges::find_first_of(chain, obstacle->GetNeighbours()) != chain.end();
}

void ObstacleManager::CheckObstacleNearVrell() {
  for (const auto& obstacle : listObstacleControllers) {
    const ObstacleType type = obstacle->obstacleType;
    if (type != ObstacleType::IngredientBox && type != ObstacleType::JokerBomb) continue;
    if (!obstacle->animator || std::ranges::count(waitingToOpenObstacleControllers, obstacle) > 0) continue;
    // Set to false as well as true, so an obstacle calms down when the chain moves away from it.
    obstacle->animator->SetBool("isVrellNear", IsNeighbourSelected(obstacle));
  }
}
