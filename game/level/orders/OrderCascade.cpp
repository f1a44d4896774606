/*
 * Plays out what a sent order sets off on the board, then gives the board back to the player.
 * GridProcess runs the serve animation, repeats the ice, hologram and falling steps until a pass
 * asks for no other, updates the fires, and goes through those steps again for what has changed.
 * isLoop is the shared signal: a pass clears it, and it must be set again during that pass for
 * another to follow.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/board/food/FoodController.h"
#include "game/board/grid/GridManager.h"
#include "game/board/obstacles/ObstacleManager.h"
#include "game/board/tile/TileController.h"
#include "game/board/vrell/VrellManager.h"
#include "game/level/chef/DialogHandler.h"
#include "game/level/flow/GameManager.h"
#include "game/level/orders/OrderManager.h"

namespace {

constexpr int kMostPasses = 20;

Routine Pause(float seconds) {
  if (seconds > 0) co_await Seconds(seconds);
}

Routine WaitAFrame() { co_await NextFrame(); }

}  // namespace

Routine OrderManager::GridProcess(bool isPerfect) {
  co_await VrellManager::Instance->VrellSendAnimation();
  if (isPerfect) co_await ObstacleManager::Instance->ObstacleOpenEvents();
  co_await GridEvents(isPerfect);
  co_await FireEvents();
  co_await GridEvents(isPerfect);

  // Cleared first, because IsInputLocked reads it and would refuse the request on the next line.
  GridManager::Instance->isCascading = false;
  GameManager::Instance->SetInteractionsActiveness(true, true);
  if (!GameManager::Instance->isGameFinished) DialogHandler::Instance->OnSendOrder(isPerfect);
  for (const Tile& tile : GridManager::Instance->listTileController) {
    if (const auto& mesh = tile->foodController->foodMesh) mesh->Object()->localScale = Vec3(1);
  }
  Track::End(SendOrderTrackKey);
}

Routine OrderManager::GridEvents(bool isPerfect) {
  GridManager& grid = *GridManager::Instance;
  // Counted per call, so the two calls in GridProcess allow up to 2 x 20 = 40 passes for one
  // order; the limit stops a board that keeps setting isLoop.
  int passes = 0;
  do {
    isLoop = false;
    if (isPerfect) co_await grid.IceNearVrellEvents();
    co_await grid.IceNearFireEvents();
    co_await grid.HologramEventsPart_1();
    co_await Pause(TEST_HOLOGRAOM_PART_2_DELAY);
    co_await grid.HologramEventsPart_2();
    co_await Pause(TEST_FALL_DELAY);
    co_await grid.FindTilesToShift();
    grid.DropChain();
    VrellManager::Instance->ClearVrell();
    ++passes;
    co_await Pause(TEST_LOOP_DELAY);
  } while (isLoop && passes < kMostPasses);
  if (passes == kMostPasses) Log::Error("OrderManager => Send Order => Events Check Break the Limit");
}

Routine OrderManager::FireEvents() { co_await ObstacleManager::Instance->UpdateFireHealth(); }

void OrderManager::OnCompleteShifting() { StartRoutine(WaitAFrame()); }

void OrderManager::OnTrackCompleted(const std::string& key) {
  if (key != SendOrderTrackKey) return;
  GameManager::Instance->SetInteractionsActiveness(true, true);
  Track::SetActive(key, false);
}
