// The pieces that the scripts are made of: lighting cells, leading the hand, and pointing at a card.

#include "engine/render/RenderFeature.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/focus/FocusManager.h"
#include "game/board/food/AshController.h"
#include "game/board/food/FoodController.h"
#include "game/board/food/FrozenController.h"
#include "game/board/food/HologramController.h"
#include "game/board/grid/GridCreateHandler.h"
#include "game/board/grid/GridManager.h"
#include "game/board/obstacles/ObstacleController.h"
#include "game/board/tile/TileController.h"
#include "game/level/flow/GameManager.h"
#include "game/level/orders/OrderManager.h"
#include "game/level/tutorial/TutorialArrowController.h"
#include "game/level/tutorial/TutorialHandController.h"
#include "game/level/tutorial/TutorialManager.h"

namespace {

// A path of four cells takes three moves, so 1.5 seconds before the hand pauses.
constexpr float kHandMoveTime = 0.5f;

// Ice has a layer of its own, so that it stays over its food when both are lifted.
void SetLayers(const Tile& tile, const char* contents, const char* ice) {
  // The controllers below are read only for a cell that exists and is available.
  if (!tile || !tile->IsTileAvailable()) return;
  if (tile->foodController->foodMesh) tile->foodController->SetFoodMeshLayerMask(contents);
  if (tile->IsHologram()) tile->hologramController->meshRenderer->Object()->layer = contents;
  if (tile->IsAsh()) tile->ashController->Object()->layer = contents;
  if (tile->IsFrozen()) TutorialManager::SetLayerWithChildren(tile->frozenController->Object(), ice);
  if (const Node& obstacle = tile->obstacleController->obstacleObject) {
    TutorialManager::SetLayerWithChildren(obstacle, contents);
  }
}

}  // namespace

// Lights the cells and remembers them, so that SetLayerToDefault can undo it later. The flags
// choose whether they also become the selectable cells and whether the hand's path is rebuilt.
// Excepted cells are lit all the same, but the hand leaves them out: of the eight cells in the
// ingredient box script, it visits four while the box stands.
void TutorialManager::FocusTiles(const Tiles& focusTileList, bool clearSelectableList, bool addVectorList,
                                 const std::vector<Vec2>& exceptVectorList) {
  tileControllerForTutorialList = focusTileList;
  if (clearSelectableList) selectableTileList = focusTileList;
  if (addVectorList) tilePositionList_.clear();
  for (const Tile& tile : focusTileList) {
    if (addVectorList && std::ranges::count(exceptVectorList, tile->coordinate) == 0) {
      // The position is read once, so a tile that is still moving would leave the path beside its
      // cell.
      tilePositionList_.push_back(tile->Object()->Position());
    }
    SetLayers(tile, "FoodMesh", "TutorialHand");
  }
}

void TutorialManager::SetLayerWithChildren(const Node& object, const char* layer) {
  // Starts from the children, so the object's own layer stays as it is.
  for (const Node& child : object->Children()) child->Walk([layer](SceneObject& each) { each.layer = layer; });
}

void TutorialManager::SetLayerToDefault(const Tiles& cells) {
  // Food and ice share one layer again; they are apart only while lit.
  for (const Tile& tile : cells) SetLayers(tile, "Default", "Default");
}

void TutorialManager::SetRenderObjects(bool active) {
  for (const auto& feature : renderObjects) feature->SetEnabled(active);
}

// The order of the coordinates is kept, and it becomes the order in which the hand visits the
// cells.
Tiles TutorialManager::CellsAt(const std::vector<Vec2>& coordinates) {
  Tiles cells;
  for (const Vec2 at : coordinates) {
    cells.push_back(GridManager::Instance->TileController(static_cast<int>(at.x), static_cast<int>(at.y)));
  }
  return cells;
}

// Sets up a whole guided step. At least two cells must remain after the exceptions, because
// HandMove needs a start and an end.
void TutorialManager::GuideThrough(const std::vector<Vec2>& cells, const std::vector<Vec2>& except) {
  // A double tap would cut the chain short of the path.
  GridManager::Instance->canDoubleTap = false;
  FocusManager::Instance->SetFocus(true, true);
  FocusManager::Instance->FocusVrell(true);
  FocusTiles(CellsAt(cells), true, true, except);
  SetRenderObjects(true);
  // Has to follow FocusTiles, which fills the path.
  TutorialHandController::Instance->HandMove(tilePositionList_, kHandMoveTime);
}

// The counterpart of GuideThrough, for steps without a prescribed path.
void TutorialManager::SelectAnywhere() {
  selectableTileList = GridManager::Instance->listTileController;
  GameManager::Instance->SetInteractionsActiveness(true, true);
}

void TutorialManager::SendOrderTutorial(int orderControllerIndex, bool withoutHelp) {
  // This moves the step that asked for the serve into previousTutorialType_, where
  // ContinueFirstPlay looks to choose what comes next.
  SetTutorial(TutorialType::SendOrder);
  // CheckTutorial clears this with the first accepted serve, so one request advances the script
  // once.
  awaitsServe_ = true;
  FocusManager::Instance->OrderPanel(!withoutHelp);
  // A perfect serve in free play is already under way, so it needs neither the hand nor a change
  // of selectable cells.
  if (withoutHelp) return;

  SetLayerToDefault(tileControllerForTutorialList);
  FocusManager::Instance->FocusVrell(false);
  selectableTileList.clear();
  const int lastCard = static_cast<int>(OrderManager::Instance->listOrderController.size()) - 1;
  // Without a card there is nothing to point at, and waiting for a serve would leave the script
  // stuck.
  if (lastCard < 0) return EndTutorial();
  // An index past the end falls back to the last card: asking for 2 with two cards on show gives
  // 1.
  TutorialHandController::Instance->ShowOrder(std::min(orderControllerIndex, lastCard));
  TutorialHandController::Instance->StartClickEffect();
}

void TutorialManager::HidePointers() {
  TutorialHandController::Instance->HandActive(false);
  TutorialArrowController::Instance->ArrowActive(false);
}

void TutorialManager::LowerPanels() {
  FocusManager::Instance->TargetPanel(false);
  FocusManager::Instance->OrderPanel(false);
}

// Cells taken from a board any earlier may be about to go, or may not have reached their places.
Wait TutorialManager::BoardAtRest(int subLevel) {
  // The number is captured by value because the condition is still checked after this call has
  // returned. It must match exactly, so a wait for board 4 stays pending on board 3.
  return Until([subLevel] {
    const GameManager& game = *GameManager::Instance;
    return game.currentSubLevel == subLevel && GridCreateHandler::Instance->IsGridReady() && !game.IsInputLocked();
  });
}
