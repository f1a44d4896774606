/*
 * Keeps a cell's contents in step as foods are drawn, moved between cells and removed. The tile
 * type says what kind of content counts, while food, ice, hologram, obstacle and ash are separate
 * objects that have to be released or handed on along with it. To move contents, CopyTile runs on
 * the target first and ResetTile on the source after it. The neighbour queries all read one array,
 * in which an empty handle marks the grid's edge.
 */
#include "game/board/tile/TileController.h"

#include "engine/core/EnumNames.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/food/AshController.h"
#include "game/board/food/FoodController.h"
#include "game/board/food/FrozenController.h"
#include "game/board/food/HologramController.h"
#include "game/board/grid/FoodChanceManager.h"
#include "game/board/grid/GridManager.h"
#include "game/board/obstacles/ObstacleController.h"
#include "game/board/obstacles/ObstacleManager.h"
#include "game/foundation/util/Extension.h"

void TileController::OnStart() { tileHealth_ = GridManager::Instance->defaultTileHealth; }

bool TileController::Holds(ObstacleType obstacle) const {
  // The obstacle type alone proves nothing: a random draw sets it even when the entry is not an
  // obstacle.
  return IsConvertedObstacle() && obstacleController->obstacleType == obstacle;
}

bool TileController::IsTileOnlyFood() const {
  // The mesh is part of the test because it can arrive later than the food type, and LightTheTile
  // uses it unchecked after asking here.
  return IsFood() && !IsHologram() && !IsFrozen() && foodController->foodMesh;
}

FoodType TileController::Food() const { return foodController->foodType; }

void TileController::SetFood(FoodType foodType) { foodController->SetFood(foodType); }

void TileController::Heal() {
  // Only ever raises the health: with a default of 4, a 2 becomes 4 and a 5 stays 5.
  tileHealth_ = std::max(tileHealth_, GridManager::Instance->defaultTileHealth);
  foodController->ResetFireEffect();
}

void TileController::SetFoodRandomlyWithChance() {
  const FoodChanceManager& chances = *FoodChanceManager::Instance;
  const std::vector<OptionData> options{{Option::A, chances.foodChanceBalance},
                                        {Option::B, chances.obstacleChanceBalance}};
  if (Extension::GetValue(options) == Option::B) {
    const FoodChanceDataInfo entry = chances.GetRandomFoodChanceDataInfo();
    // A box needs four cells, so a plain food comes in its place.
    if (entry.tileType != TileType::Obstacle || entry.obstacleType != ObstacleType::IngredientBox) {
      needConvertFrozen = entry.isFrozen;
      needConvertHologram = entry.isHologram;
      obstacleController->SetObstacleType(entry.obstacleType);
      tileType = entry.tileType;
      return SetFood(entry.foodType);
    }
  }
  tileType = TileType::Food;
  SetFood(chances.GetOnlyFoodWithChance());
}

void TileController::TurnTileBackground(bool active) {
  // With two sprites, cell (2, 3) takes 5 % 2 = 1 and the cells beside it take 0. The list needs
  // at least one sprite, since its size is the divisor.
  background->sprite = backgroundSprites[(Column() + Row()) % backgroundSprites.size()];
  background->SetEnabled(active);
}

void TileController::ReleaseContents() {
  if (IsFrozen()) Assets::Release(frozenController->Object());
  if (IsHologram()) Assets::Release(hologramController->Object());
  if (IsAsh()) Assets::Release(ashController->Object());
  if (IsConvertedObstacle()) Assets::Release(obstacleController->obstacleObject);
  Assets::Release(foodController->FoodMeshObject());
  // A squash left running would write its own scale over the reset below.
  squash_.Stop();
  foodController->meshParent->localScale = Vec3(1);
}

void TileController::SetTileFoodEmpty() {
  ReleaseContents();
  foodController->ResetFireEffect();
  foodController->foodShadow->SetEnabled(false);
  // Changed only after the release, which reads the old type to know whether there is an obstacle
  // to let go.
  tileType = TileType::Empty;
  needConvertHologram = needConvertFrozen = false;
}

void TileController::ResetTile() {
  // Dropping the handles first keeps the release below from destroying ice or a hologram that
  // another cell has taken over.
  frozenController = nullptr;
  hologramController = nullptr;
  // A food that a magic card laid on ash goes with the ash. Any other has been handed on.
  if (!IsAsh()) foodController->foodMesh = nullptr;
  SetTileFoodEmpty();
  // The cell is Empty by now, so this clears the mark without starting a squash.
  UnselectTile();
  tileHealth_ = GridManager::Instance->defaultTileHealth + 1;
}

// Both cells refer to the same objects until ResetTile runs on fromTile. Calling SetTileFoodEmpty
// there instead would release what this cell has just taken.
void TileController::CopyTile(const Tile& fromTile) {
  SetTileFoodEmpty();
  frozenController = fromTile->frozenController;
  hologramController = fromTile->hologramController;
  foodController->foodMesh = fromTile->foodController->foodMesh;
  if (IsFrozen()) frozenController->Object()->SetParent(blockParent);
  if (IsHologram()) {
    // A hologram keeps its own link to its cell, which has to follow the move.
    hologramController->myTile = this;
    hologramController->Object()->SetParent(blockParent);
  }
  if (const Node mesh = foodController->FoodMeshObject()) {
    mesh->SetParent(foodController->meshParent);
    // It may have been caught in a squash or a wobble.
    mesh->localScale = Vec3(1);
    mesh->localAngles = Vec3(0);
  }
  tileType = fromTile->tileType;
  SetFood(fromTile->Food());
  tileHealth_ = GridManager::Instance->defaultTileHealth + 1;
}

Tile TileController::GetNeighbour(Direction direction) const {
  return Index(direction) < neighbours.size() ? neighbours[Index(direction)] : Tile();
}

Tiles TileController::NeighboursToward(std::span<const Direction> directions) const {
  Tiles tiles;
  for (const Direction direction : directions) {
    if (const Tile neighbour = GetNeighbour(direction)) tiles.push_back(neighbour);
  }
  return tiles;
}

Tiles TileController::GetIngredientBoxPivotNeighbours() const {
  // For a box at (2, 3) these are (2, 4), (3, 4) and (3, 3). Near the edge fewer than three come
  // back.
  return NeighboursToward(std::array{Direction::Up, Direction::UpRight, Direction::Right});
}

std::vector<Direction> TileController::GetAllNeighbourDirection() const {
  std::vector<Direction> directions;
  for (const Direction direction : kAllDirections) {
    const Tile neighbour = GetNeighbour(direction);
    if (neighbour && neighbour->IsTileAvailable()) directions.push_back(direction);
  }
  return directions;
}

// Edge cells have empty entries among their neighbours, so without the first test an empty tile,
// such as the end of no chain, would match there.
bool TileController::IsNeighbour(const Tile& tile) const { return tile && std::ranges::count(neighbours, tile) > 0; }

bool TileController::CheckObstacleNearTile() const {
  const auto& waiting = ObstacleManager::Instance->waitingToOpenObstacleControllers;
  return std::ranges::any_of(GetAllNeighbour(), [&](const Tile& tile) {
    // Ice and holograms count at once, an obstacle only if it is not already waiting to open.
    return tile->IsFrozen() || tile->IsHologram() ||
           (tile->IsConvertedObstacle() && std::ranges::count(waiting, tile->obstacleController) == 0);
  });
}
