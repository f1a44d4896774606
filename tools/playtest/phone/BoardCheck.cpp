/*
 * Compares the pictures and objects on the board with the state of its tiles. Faults puts each
 * tile through four checks that stop at the first thing they find, so one tile can add up to four
 * lines; two more checks cover leftovers of the whole board. Rows writes the same tiles as text.
 * Everything is read through the managers' instances, which must exist by then, so IsAtRest is the
 * call to make first.
 */
#include "tools/playtest/phone/BoardCheck.h"

#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/board/food/AshController.h"
#include "game/board/food/FoodController.h"
#include "game/board/food/FrozenController.h"
#include "game/board/food/HologramController.h"
#include "game/board/grid/GridCreateHandler.h"
#include "game/board/grid/GridManager.h"
#include "game/board/obstacles/ObstacleController.h"
#include "game/board/obstacles/ObstacleManager.h"
#include "game/board/tile/TileController.h"
#include "game/board/vrell/VrellManager.h"
#include "game/foundation/catalogues/SpriteManager.h"
#include "game/level/flow/GameManager.h"

namespace BoardCheck {
namespace {

// The piece must exist and have a CanvasGroup. One that is still moving, growing or fading in
// fails, since it has to lie within 0.01 of its parent's origin, at full scale and fully opaque.
bool StandsIn(const Node& piece, const Node& place) {
  return piece->Parent() == place.Get() && piece->IsActive() && glm::length(piece->anchoredPosition) < 0.01f &&
         piece->localDepth == FoodController::kDepth && std::abs(piece->localScale.x - 1) < 0.01f &&
         piece->Get<CanvasGroup>()->alpha == 1;
}

// Each of these answers the first thing that is wrong with a cell, or null.

const char* FoodFault(const TileController& tile) {
  const FoodController& food = *tile.foodController;
  const Node mesh = food.FoodMeshObject();
  if (tile.IsTileEmpty()) return "is empty";
  if (food.meshParent->ChildCount() != (mesh ? 1U : 0U)) return "has a stray food";
  // A hologram's food may lack a mesh, because the hologram draws it; BlockFault compares that
  // sprite.
  if (!mesh) return tile.IsFood() && !tile.IsHologram() ? "has a food without a mesh" : nullptr;
  if (tile.tileType != TileType::Food || tile.IsHologram()) return "shows a food that it does not hold";
  if (food.foodMesh->sprite != SpriteManager::Instance->GetFoodSprite(tile.Food())) return "shows the wrong food";
  if (!StandsIn(mesh, food.meshParent)) return "has its food out of place";
  // StandsIn looks only at the food's own scale, so a parent left flattened has to be caught here.
  if (food.meshParent->localScale.y < 0.5f) return "has its food squashed flat";
  return nullptr;
}

const char* BlockFault(const TileController& tile) {
  // Each true flag stands for one expected child: a tile with both ice and a hologram needs two.
  const size_t blocks = tile.IsFrozen() + tile.IsHologram() + tile.IsAsh();
  if (tile.blockParent->ChildCount() != blocks) return "has stray ice, hologram or ash";
  if (tile.needConvertFrozen || tile.needConvertHologram) return "still waits for its ice or hologram";
  if (tile.IsFrozen() && !StandsIn(tile.frozenController->Object(), tile.blockParent))
    return "has its ice out of place";
  if (tile.IsHologram()) {
    const HologramController& hologram = *tile.hologramController;
    if (hologram.myTile != &tile || !StandsIn(hologram.Object(), tile.blockParent))
      return "has its hologram out of place";
    if (hologram.meshRenderer->sprite != SpriteManager::Instance->GetFoodSprite(tile.Food())) {
      return "shows the wrong hologram";
    }
  }
  if (tile.isBurned != tile.IsAsh()) return "is burned without ash, or has ash without being burned";
  // The states of the ash count from zero: a health of 3 must show state 2.
  if (tile.IsAsh() &&
      tile.ashController->spriteRenderer->sprite != SpriteManager::Instance->GetAshesWithState(tile.TileHealth() - 1)) {
    return "shows the wrong heap of ash";
  }
  return nullptr;
}

const char* ObstacleFault(const TileController& tile) {
  const auto& registered = ObstacleManager::Instance->listObstacleControllers;
  const auto covers = [&](const Ref<ObstacleController>& obstacle) {
    // Null entries are skipped here, because Faults reports them once for the whole board.
    return obstacle && std::ranges::count(obstacle->myDependencies, &tile, &Tile::Get) > 0;
  };
  if (std::ranges::count_if(registered, covers) != (tile.IsConvertedObstacle() ? 1 : 0)) {
    return "disagrees with the registered obstacles";
  }
  // A tile whose own controller is registered once must hold exactly one object, and a tile whose
  // controller is not registered must hold none.
  const auto objects = static_cast<size_t>(std::ranges::count(registered, tile.obstacleController));
  return tile.obstacleParent->ChildCount() == objects ? nullptr : "has a stray or missing obstacle object";
}

const char* MarkFault(const TileController& tile) {
  const auto inChain = std::ranges::count(GridManager::Instance->selectedTileList, &tile, &Tile::Get);
  if (inChain != (tile.isSelected ? 1 : 0)) return "disagrees with the chain";
  if (tile.selectedMark->IsActive() != tile.isSelected || tile.litMark->IsActive()) return "has the wrong highlight";
  const FoodController& food = *tile.foodController;
  if (food.foodBurnSpriteRenderer->IsLive() && !(tile.IsFood() && tile.TileHealth() == 1)) return "burns for no reason";
  if (tile.IsTileOnlyFood() && !food.foodShadow->IsLive()) return "has a food without a shadow";
  return nullptr;
}

std::string Token(const TileController& tile) {
  // The letter is looked up before any test, so Food() must give one of the nine kinds even for a
  // cell that is empty or unavailable.
  const char food = "motpjbclk"[Index(tile.Food())];
  if (!tile.IsTileAvailable()) return ".";
  if (tile.IsTileEmpty()) return "_";
  if (tile.isBurned) return "A";
  // The box comes before the other obstacles because its food is kept: the first kind of food
  // gives "#m", while further down the obstacle's letter replaces the food's.
  if (tile.Holds(ObstacleType::IngredientBox)) return {'#', food};
  const std::string marks = std::string(tile.IsFrozen() ? "*" : "") + (tile.IsHologram() ? "~" : "");
  return marks + (tile.IsConvertedObstacle() ? "#FXBH"[Index(tile.obstacleController->obstacleType)] : food);
}

}  // namespace

bool IsAtRest() {
  // The && stops at the first failure, so the grid's managers are touched only once the game has
  // started.
  const auto game = GameManager::Instance;
  return game && game->isGameStarted && game->isInteractive && !game->IsInputLocked() &&
         GridCreateHandler::Instance->IsGridReady() && !GridManager::Instance->IsConverting();
}

std::vector<std::string> Faults() {
  std::vector<std::string> faults;
  for (const Tile& tile : GridManager::Instance->listTileController) {
    for (const auto check : {FoodFault, BlockFault, ObstacleFault, MarkFault}) {
      if (const char* fault = check(*tile))
        faults.push_back(fmt::format("[{},{}] {}", tile->Column(), tile->Row(), fault));
    }
  }
  if (VrellManager::Instance->trailRenderer->Object()->GetInChildren<SpriteRenderer>()) {
    faults.emplace_back("a served food still hangs on the trail");
  }
  if (std::ranges::count(ObstacleManager::Instance->listObstacleControllers, Ref<ObstacleController>()) > 0) {
    faults.emplace_back("an obstacle of an old grid is still registered");
  }
  return faults;
}

std::vector<std::string> Rows() {
  const GridManager& grid = *GridManager::Instance;
  std::vector<std::string> rows(grid.RowCount());
  for (const Tile& tile : grid.listTileController) {
    // Rows count from the bottom: of five, row 0 goes to index 4. Tokens are appended, so the
    // tiles of a row must come in ascending column order.
    rows[rows.size() - 1 - tile->Row()] += (tile->Column() > 0 ? " " : "") + Token(*tile);
  }
  return rows;
}

}  // namespace BoardCheck
