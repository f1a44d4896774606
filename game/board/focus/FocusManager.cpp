/*
 * Switches the dark overlay through an animator flag and lights cells by moving cut-outs from a
 * fixed pool onto them. A cut-out is in either the free list or the active one, and it goes back
 * when the focus ends or moves to another column. Panels and the vrell lines are lifted by
 * changing their sorting order or layer instead.
 */
#include "game/board/focus/FocusManager.h"

#include "engine/animation/Animator.h"
#include "engine/render/Canvas.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderFeature.h"
#include "engine/render/TrailRenderer.h"
#include "game/board/focus/FocusController.h"
#include "game/board/grid/GridManager.h"
#include "game/board/tile/TileController.h"
#include "game/board/vrell/VrellManager.h"

void FocusManager::SetFocus(bool active, bool /*isDialogBoxActive*/) {
  blackAnimator->SetBool("isFocused", active);
  if (!active) TakeBackCutOuts();
}

bool FocusManager::IsFocused() const { return blackAnimator->GetBool("isFocused"); }

void FocusManager::TakeBackCutOuts() {
  // The active list is emptied before the loop, and the cut-outs join the end of the free list, so
  // they are reused in turn.
  for (const auto& cutOut : std::exchange(listActiveFocusControllers, {})) {
    cutOut->SetMask(false);
    listFocusControllers.push_back(cutOut);
  }
}

void FocusManager::FocusArea(const Tile& tileController) {
  // With the pool used up, the cell simply stays dark.
  if (listFocusControllers.empty()) return Log::Info("Focus objesi kalmadı");
  const Ref<FocusController> cutOut = listFocusControllers.front();
  listFocusControllers.erase(listFocusControllers.begin());
  listActiveFocusControllers.push_back(cutOut);
  cutOut->coordinate = tileController->coordinate;
  cutOut->Object()->SetPosition(tileController->Object()->Position());
  // The tile's position brings its depth along, so the local depth is reset after the move.
  cutOut->Object()->localDepth = 0;
  cutOut->SetMask(true);
}

void FocusManager::FocusAllGrid() {
  SetFocus(true, false);
  for (const Tile& tile : GridManager::Instance->TilesWhere(&TileController::IsTileAvailable)) FocusArea(tile);
}

void FocusManager::FocusColumn(int columnIndex) {
  SetFocus(true, false);
  ChangeFocusColumn(columnIndex);
}

// Leaves the overlay flag alone, so it suits a focus that is already on. The old cut-outs go back
// first, which frees them for the new column.
void FocusManager::ChangeFocusColumn(int columnIndex) {
  TakeBackCutOuts();
  const GridManager& grid = *GridManager::Instance;
  for (int y = 0; y < grid.RowCount(); ++y) FocusArea(grid.TileController(columnIndex, y));
}

void FocusManager::TargetPanel(bool active) {
  // In both states the target panel sorts one above the order panel: 1050 over 1049, and 1023 over
  // 1022.
  targetCanvas->sortingOrder = active ? TargetCanvasFocusOrder : TargetCanvasNormalOrder;
}

void FocusManager::OrderPanel(bool active) {
  orderCanvas->sortingOrder = active ? OrderCanvasFocusOrder : OrderCanvasNormalOrder;
}

void FocusManager::FocusVrell(bool active) {
  const VrellManager& vrell = *VrellManager::Instance;
  vrell.lineRenderer->Object()->layer = vrell.trailRenderer->Object()->layer = active ? "VrellLineRenderer" : "Default";
}

void FocusManager::FocusPowerUpMesh(bool active) { powerUpMeshRenderObject->SetEnabled(active); }
