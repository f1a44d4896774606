/*
 * Finds cells, turns offsets into directions and back, and holds the small helpers for chain,
 * waiting and shadows that the other board steps build on. The cells lie in one flat list, which
 * GetTile indexes by coordinate and TilesWhere scans for the lists by state. Directions go through
 * one table of steps, whose order has to match the Direction enum in both ways of the lookup.
 * Shadows are worked out from a cell's present state, so they must be prepared again after that
 * state changes.
 */
#include "game/board/grid/GridManager.h"

#include <stdexcept>

#include "engine/core/EnumNames.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/food/FoodController.h"
#include "game/board/grid/GridCreateHandler.h"
#include "game/board/obstacles/ObstacleController.h"
#include "game/board/tile/TileController.h"
#include "game/board/vrell/VrellManager.h"
#include "game/foundation/catalogues/MaterialManager.h"

namespace {

// By Direction.
constexpr std::array<Vec2, 8> kSteps{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
constexpr int kMostChecks = 5000;

// The exact comparison works because the steps hold only -1, 0 and 1. A zero step is in no row and
// throws.
Direction DirectionOf(Vec2 step) {
  const auto found = std::ranges::find(kSteps, step);
  if (found == kSteps.end()) throw std::logic_error("There is no direction from a tile to itself");
  return static_cast<Direction>(found - kSteps.begin());
}

}  // namespace

Tile GridManager::TileController(int x, int y) const {
  const Tile tile = GetTile({x, y});
  if (!tile) throw std::out_of_range(fmt::format("The grid has no tile [{},{}]", x, y));
  return tile;
}

Tile GridManager::GetTile(Vec2 coordinate) const {
  // With a width of 5, {2,1} gives 1 * 5 + 2 = 7.
  const auto index = static_cast<int>(coordinate.y * size.x + coordinate.x);
  if (index < 0 || index >= std::ssize(listTileController)) return {};
  const Tile& tile = listTileController[index];
  // An x beyond the edge can still give a valid index: with a width of 5, {5,1} gives 10, which is
  // the cell {0,2}. Comparing the coordinates turns that away.
  return tile && tile->coordinate == coordinate ? tile : Tile();
}

Tiles GridManager::TilesWhere(const std::function<bool(const ::TileController&)>& test) const {
  Tiles tiles;
  for (const Tile& tile : listTileController) {
    if (test(*tile)) tiles.push_back(tile);
  }
  return tiles;
}

Tiles GridManager::GetNullTile() const { return TilesWhere(&::TileController::IsTileEmpty); }

Tiles GridManager::GetAshTiles() const { return TilesWhere(&::TileController::IsBurned); }

Tiles GridManager::PlainFoodTiles() const { return TilesWhere(&::TileController::IsTileOnlyFood); }

// Works on a list of its own, so the erasing leaves the cell's neighbours as they were.
Tiles GridManager::GetTileNeighboursToList(const Tile& tileController, bool setPrimary) {
  Tiles tiles = setPrimary ? tileController->GetPrimaryNeighbour() : tileController->GetAllNeighbour();
  std::erase_if(tiles, [](const Tile& tile) { return !tile->IsTileAvailable() || tile->IsConvertedObstacle(); });
  return tiles;
}

Direction GridManager::GetTargetDirection(const Tile& myTile, const Tile& targetTile) {
  // Only the signs count, not the distance: a target three to the right and one up gives {1,1}, a
  // diagonal.
  return DirectionOf(glm::sign(targetTile->coordinate - myTile->coordinate));
}

// Negating a zero gives -0, which still compares equal to the 0 in the table.
Direction GridManager::GetOppositeDirection(Direction direction) { return DirectionOf(-GetDirectionValue(direction)); }

Vec2 GridManager::GetDirectionValue(Direction direction) {
  if (Index(direction) >= kSteps.size()) ThrowOutOfRange("direction", direction);
  return kSteps[Index(direction)];
}

bool GridManager::IsCross(Direction direction) {
  // Relies on the four diagonals standing together at the end of the enum.
  return direction >= Direction::UpRight && direction <= Direction::DownLeft;
}

bool GridManager::IsSettled() const { return !isCascading && !GridCreateHandler::Instance->IsBuilding(); }

bool GridManager::IsConverting() const {
  return std::ranges::any_of(listTileController, &::TileController::IsConverting);
}

Wait GridManager::UntilConverted() const {
  return Until([grid = Instance] { return !grid->IsConverting(); });
}

Routine GridManager::WaitFor(std::function<bool()> condition) {
  // The limit ends the wait after 4999 frames, about 83 seconds at 60 frames a second. The caller
  // is not told whether the condition was met, so it must cope with either.
  for (int checks = 1; checks < kMostChecks && !condition(); ++checks) co_await NextFrame();
}

void GridManager::DropChain() {
  // The list is emptied before the first cell is unselected, so anything UnselectTile sets off
  // finds no chain.
  for (const Tile& tile : std::exchange(selectedTileList, {})) tile->UnselectTile();
  currentSelectedTile = nullptr;
}

void GridManager::ResetSelections() {
  // Comes first, so that UpdateVrell already works with an empty chain.
  DropChain();
  VrellManager::Instance->UpdateVrell();
  VrellManager::Instance->ClearLineRendering();
}

void GridManager::PrepareFoodShadows() {
  for (const Tile& tile : listTileController) PrepareTileFoodShadow(tile);
}

void GridManager::PrepareTileFoodShadow(const Tile& tileController) {
  const ::TileController& tile = *tileController;
  // Burned cells and obstacles cast none, with the joker bomb as the one obstacle that does.
  const bool castsShadow =
      tile.IsTileAvailable() && !tile.isBurned && (!tile.IsConvertedObstacle() || tile.Holds(ObstacleType::JokerBomb));
  SpriteRenderer& shadow = *tile.foodController->foodShadow;
  shadow.SetEnabled(castsShadow);
  // A shadow that is switched off keeps its old material, which is replaced when it is next
  // switched on.
  if (!castsShadow) return;
  shadow.material = *MaterialManager::Instance->GetTileShadowMaterial(
      tile.tileType, tile.Food(), tile.obstacleController->obstacleType, tile.IsFrozen());
}

void GridManager::PrepareTileFoodShadow(Tile tileController, bool useShiftingTime, float delay) {
  // The delay counts only when useShiftingTime is false. The shadow is worked out after the wait,
  // from what the cell holds by then.
  tileController->After(useShiftingTime ? shiftingAnimationTime : delay,
                        [tileController] { PrepareTileFoodShadow(tileController); });
}
