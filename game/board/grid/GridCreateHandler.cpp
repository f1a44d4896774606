/*
 * Runs the board's build as a relay: a step hands its work to GridManager or OrderManager and
 * returns, and a later call to one of the OnComplete methods carries on. Columns and cells report
 * through callbacks, while the loading of ice, holograms and obstacles reports through an event,
 * so the component must be enabled before a build gets that far. The steps share currentLevelData,
 * which CreateGrid replaces, and isBuilding_, which stays set until the orders are done.
 */
#include "game/board/grid/GridCreateHandler.h"

#include "game/board/grid/GridManager.h"
#include "game/board/powerups/PowerUpManager.h"
#include "game/board/tile/TileController.h"
#include "game/foundation/events/Track.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/level/data/LevelManager.h"
#include "game/level/flow/GameManager.h"
#include "game/level/orders/OrderManager.h"
#include "game/level/tutorial/TutorialManager.h"

void GridCreateHandler::OnEnable() {
  VaskEventManager::StartListening(events::kOnCompletedTileLoad, this, &GridCreateHandler::OnCompleteObstacleCreating);
}

void GridCreateHandler::OnDisable() {
  VaskEventManager::StopListening(events::kOnCompletedTileLoad, this, &GridCreateHandler::OnCompleteObstacleCreating);
}

bool GridCreateHandler::IsGridReady() const {
  return currentLevelData && !isBuilding_ && GridManager::Instance->parentGridParent->localScale.x == 1;
}

bool GridCreateHandler::CurrentLevelNeedImportOrderData() const {
  // With the default list, level 1 answers true and level 2 false.
  return std::ranges::count(importingOrderLevels, GameManager::Instance->currentLevel) > 0;
}

void GridCreateHandler::SetInteractionsActiveness(bool active, bool powerUpActive) {
  GameManager::Instance->isInteractive = active;
  OrderManager::Instance->SetOrdersInteractable(active);
  PowerUpManager::Instance->SetInteractablePowerUps(powerUpActive);
}

void GridCreateHandler::CreateGrid(const LevelData& levelData) {
  // Set before anything is touched, so that GridManager::IsSettled already answers false while the
  // old cells go.
  isBuilding_ = true;
  SetInteractionsActiveness(false, false);
  TutorialManager::Instance->selectableTileList.clear();
  currentLevelData = std::make_shared<LevelData>(levelData);
  GridManager::Instance->CreateGridColumn(*currentLevelData, Bind(this, &GridCreateHandler::OnCompleteColumnCreating));
}

void GridCreateHandler::OnCompleteColumnCreating() {
  GridManager::Instance->CreateGrid(Bind(this, &GridCreateHandler::OnCompleteGridCreating));
}

void GridCreateHandler::OnCompleteGridCreating() {
  GridManager& grid = *GridManager::Instance;
  // Neighbours come before the contents, because an ingredient box claims the cells around its
  // pivot while it loads.
  grid.SetTileNeighbours();
  grid.LoadTilesData(*currentLevelData);
  // Runs after the loading, so that availability is judged by what the cells now hold.
  for (const Tile& tile : grid.listTileController) {
    tile->TurnTileBackground(tile->IsTileAvailable() && currentLevelData->isTileBackgroundActive);
  }
}

void GridCreateHandler::OnCompleteObstacleCreating() {
  // Undoes the activation in LoadTilesData. Refills end steps on this same key without having
  // started them.
  Track::SetActive(GridManager::rootTrackKey, false);
  GridManager::Instance->CreateFoodMeshesInStart();
}

void GridCreateHandler::OnCompleteFoodMeshCreating() {
  GridManager::Instance->SetOutlineToTiles();

  const bool isRebuild = GameManager::Instance->isGameStarted;
  // A further sub level normally keeps the orders in play. With the default list, a rebuild in
  // level 1 goes on to load new cards, and one in level 2 finishes here.
  if (isRebuild && !CurrentLevelNeedImportOrderData()) return OnCompleteOrderCreating();

  OrderManager& orders = *OrderManager::Instance;
  orders.createdOrderCount = 0;
  // Only a rebuild starts the count of sent orders again; the first build leaves it alone.
  if (isRebuild) orders.sentOrderCount = 0;
  orders.LoadOrderData(*currentLevelData);
  // Without a first card nobody would report back.
  if (!orders.CreateOrderFromData(true, false)) OnCompleteOrderCreating();
}

void GridCreateHandler::OnCompleteOrderCreating() {
  // Cleared first, so that AfterGameLoad and whatever it calls see a finished build.
  isBuilding_ = false;
  GameManager::Instance->AfterGameLoad();
}

// The first missing sub level ends the count: if 1 and 2 exist and 3 does not, the result is 2,
// even if a 4 exists.
void GridCreateHandler::GetLevelSubLevelInfo(int currentLevel) {
  for (int subLevel = 1; subLevel <= LevelManager::kMostSubLevels; ++subLevel) {
    if (LevelManager::GetCurrentLevelData(currentLevel, subLevel)) continue;
    subLevelCount = subLevel - 1;
    return;
  }
}

void GridCreateHandler::LoadLevelData(int currentLevel, int subLevel) {
  // The count has to be fresh for this level before the range check uses it. A number out of range
  // leaves the current data in place, and a valid one replaces the data without building a grid.
  GetLevelSubLevelInfo(currentLevel);
  if (subLevel < 1 || subLevel > subLevelCount) {
    Log::Error("Not Found Level {}-{} \n Please enter correct sub level", currentLevel, subLevel);
    return;
  }
  currentLevelData = std::make_shared<LevelData>(*LevelManager::GetCurrentLevelData(currentLevel, subLevel));
}
