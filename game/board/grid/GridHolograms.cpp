// Holograms: two of one food, side by side, merge into the real thing.

#include "engine/render/SpriteRenderer.h"
#include "game/board/food/FoodController.h"
#include "game/board/food/HologramController.h"
#include "game/board/grid/GridManager.h"
#include "game/board/tile/TileController.h"
#include "game/foundation/catalogues/MeshManager.h"
#include "game/foundation/events/Track.h"
#include "game/foundation/tween/Tween.h"
#include "game/level/chef/DialogHandler.h"
#include "game/level/orders/OrderManager.h"
#include "game/level/targets/CanvasFoodTransition.h"
#include "game/level/targets/LevelTargetManager.h"
#include "game/meta/quests/QuestManager.h"

namespace {

constexpr float kConversionMargin = 0.1f;

// The cell itself is tested first, as a neighbour beyond the edge may be none. A frozen hologram
// cannot merge until its ice is gone.
bool CanMerge(const Tile& tile) { return tile && tile->IsHologram() && !tile->IsFrozen(); }

// Looks up, down, right and left, and takes the first free neighbour with the same food. Cells in
// taken are already paired, so a hologram merges once in a round. Of three alike in a row, the
// left one pairs with the middle one, and the right one finds its only neighbour taken and stays.
Tile FindPartner(const Tile& tile, const Tiles& taken) {
  const auto isFree = [&](const Tile& each) { return CanMerge(each) && std::ranges::count(taken, each) == 0; };
  if (!isFree(tile)) return {};
  for (const Direction direction : {Direction::Up, Direction::Down, Direction::Right, Direction::Left}) {
    const Tile neighbour = tile->GetNeighbour(direction);
    if (isFree(neighbour) && neighbour->Food() == tile->Food()) return neighbour;
  }
  return {};
}

}  // namespace

void GridManager::SetTilesHologram(const Tiles& tilesToBeConverted, bool isInit) {
  for (const Tile& tile : tilesToBeConverted) {
    // The whole batch is one step of the build, so only the last cell's callback ends it. This
    // relies on a cell being listed once.
    const bool isLast = tile == tilesToBeConverted.back();
    Assets::Instantiate(MeshManager::Instance->GetFoodHologramMesh(tile->Food()), tile->blockParent,
                        Bind(this, [=, this](const Node& hologram) {
                          tile->hologramController = hologram->Get<HologramController>();
                          tile->hologramController->myTile = tile;
                          tile->hologramController->meshRenderer->SetEnabled(true);
                          // At a refill the hologram is hung at the drop height and falls in like
                          // other food. At a build it stays where it was created.
                          if (!isInit) {
                            hologram->anchoredPosition.y = FoodController::kDropHeight;
                            tile->foodController->StartRoutine(Fall(tile));
                          }
                          tile->needConvertHologram = false;
                          if (isLast) Track::End(rootTrackKey);
                        }));
  }
}

Routine GridManager::HologramEventsPart_1() {
  // Part_2 works from this list, so leftovers from an earlier round must go even if nothing merges
  // now.
  waitingConvertHologram_.clear();
  Tiles waitingToMergeList;
  for (const Tile& tile : listTileController) {
    const Tile partner = FindPartner(tile, waitingToMergeList);
    if (!partner) continue;
    // Both cells are marked as taken, or the scan would reach the partner later and pair it a
    // second time.
    waitingToMergeList.insert(waitingToMergeList.end(), {tile, partner});
    // Only the kept hologram is remembered, since it is the one that turns into food.
    waitingConvertHologram_.push_back(tile->hologramController);
    MergeHolograms(tile, partner);
  }
  if (waitingToMergeList.empty()) co_return;
  OrderManager::Instance->isLoop = true;
  co_await NextFrame();
}

// A pair counts as one for the quest and sends one soul to the goal. The partner's cell is emptied
// at once, while its hologram is still on the way.
void GridManager::MergeHolograms(const Tile& kept, const Tile& partner) {
  QuestManager::CountInLevel(QuestType::Hologram);
  CanvasFoodTransition::Instance->SoulMoveToGoal(OrderManager::Instance->lastSendOrderIsPerfect, false,
                                                 LevelTargetManager::Instance->GetTarget(kept->Food(), false, true),
                                                 kept->Object());
  // Taken from its cell first, so that emptying the cell leaves it to fly.
  const Node flier = std::exchange(partner->hologramController, {})->Object();
  partner->SetTileFoodEmpty();
  partner->UnselectTile();
  StartRoutine(FlyHologram(flier, kept->hologramController->Object()));
}

// The nodes are taken by value because the routine outlives the call that started it. If the kept
// hologram disappears during the flight, the partner heads for its last known place.
Routine GridManager::FlyHologram(Node partner, Node kept) {
  const Vec3 start = partner->Position();
  Vec3 target = kept->Position();
  co_await Tween(hologramMergeAnimationTime, hologramMergeCurve, [&](float t) {
    if (kept) target = kept->Position();  // it may turn into food before its partner lands
    if (partner) partner->SetPosition(Lerp(start, target, t));
  });
  Assets::Release(partner);
}

Routine GridManager::HologramEventsPart_2() {
  // Needs Part_1 to have run in the same round; without a merge there is neither a line of dialog
  // nor a wait.
  if (waitingConvertHologram_.empty()) co_return;
  for (const auto& hologram : waitingConvertHologram_) {
    // The cell is asked of the hologram only now, as Part_1 stores holograms and not cells.
    const Tile tile = hologram->myTile;
    StartRoutine(tile->ConvertFood(tile->Food(), foodConvertAnimationTime, Converter::HologramMerge));
  }
  DialogHandler::Instance->HologramMerge();
  // The conversions run side by side, so one wait covers them all: 0.4 + 0.1 = 0.5 seconds by
  // default.
  co_await Seconds(foodConvertAnimationTime + kConversionMargin);
}
