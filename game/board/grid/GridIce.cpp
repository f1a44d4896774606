// Ice: it melts beside a perfect skewer, and beside fire.

#include "engine/animation/Animator.h"
#include "game/board/food/FrozenController.h"
#include "game/board/grid/GridManager.h"
#include "game/board/tile/TileController.h"
#include "game/foundation/catalogues/MeshManager.h"
#include "game/foundation/events/Track.h"
#include "game/level/chef/DialogHandler.h"
#include "game/level/orders/OrderManager.h"
#include "game/level/targets/CanvasFoodTransition.h"
#include "game/level/targets/LevelTargetManager.h"
#include "game/meta/quests/QuestManager.h"

namespace {

// Picks the frozen cells with at least one primary neighbour that passes the test. The scan goes
// over the frozen cells and not over their neighbours, so ice between two fires is listed once and
// melts once.
Tiles FrozenBeside(const GridManager& grid, const auto& melts) {
  return grid.TilesWhere([&](const TileController& tile) {
    return tile.IsFrozen() && std::ranges::any_of(tile.GetPrimaryNeighbour(), melts);
  });
}

}  // namespace

void GridManager::SetTilesFrozen(const Tiles& tilesToBeConverted) {
  for (const Tile& tile : tilesToBeConverted) {
    // As with holograms, the batch is one step, ended by the callback of its last cell.
    const bool isLast = tile == tilesToBeConverted.back();
    Assets::Instantiate(MeshManager::Instance->GetFrozenMesh(), tile->blockParent, Bind(tile, [=](const Node& ice) {
                          tile->frozenController = ice->Get<FrozenController>();
                          tile->frozenController->animator->SetBool("isFreezing", true);
                          // Cleared only when the ice is in place, so the cell counts as waiting
                          // for as long as the mesh is loading.
                          tile->needConvertFrozen = false;
                          if (isLast) Track::End(rootTrackKey);
                        }));
  }
}

// Reads the selection, so it must run before DropChain unselects the skewer's cells.
Tiles GridManager::GetFrozenTileNearVrellList() const { return FrozenBeside(*this, &::TileController::isSelected); }

Tiles GridManager::GetFrozenTileNearFire() const { return FrozenBeside(*this, &::TileController::IsFire); }

Routine GridManager::IceNearVrellEvents() { co_await Melt(GetFrozenTileNearVrellList()); }

Routine GridManager::IceNearFireEvents() { co_await Melt(GetFrozenTileNearFire()); }

// Returns without waiting for the ice to vanish, because IceDestroy runs on as a routine of its
// own. The empty check also protects IceDestroy, which uses the first and last entries of the
// list.
Routine GridManager::Melt(Tiles willMeltList) {
  if (willMeltList.empty()) co_return;
  IceAnimateProcess(willMeltList);
  StartRoutine(IceDestroy(willMeltList));
  DialogHandler::Instance->FrozenMelt();
}

void GridManager::IceAnimateProcess(const Tiles& willMeltList) {
  OrderManager::Instance->isLoop = true;
  // Each melting cell counts for the quest and sends its own soul, unlike holograms, which count
  // by the pair.
  for (const Tile& tile : willMeltList) {
    QuestManager::CountInLevel(QuestType::Frozen);
    tile->MeltFrozenAnimate();
    CanvasFoodTransition::Instance->SoulMoveToGoal(OrderManager::Instance->lastSendOrderIsPerfect, false,
                                                   LevelTargetManager::Instance->GetTarget(tile->Food(), true, false),
                                                   tile->Object());
  }
}

Routine GridManager::IceDestroy(Tiles willMeltList) {
  // The ice is held, not its cells: it may fall with its food while it melts.
  std::vector<Node> melting;
  for (const Tile& tile : willMeltList) melting.emplace_back(tile->frozenController->Object());
  // All the ice comes from the same mesh asset, so the first cell's clip gives the time for the
  // whole list.
  co_await Seconds(willMeltList.front()->frozenController->animator->ClipLength("TileFreezeMelting"));
  for (const Node& ice : melting) Assets::Release(ice);
  // The shadow's material depends on whether a cell is frozen, so the shadows wait until the last
  // piece is really gone.
  co_await WaitFor([&] { return !melting.back(); });
  // The whole board is redone, since the food may have moved to other cells during the melting.
  PrepareFoodShadows();
}
