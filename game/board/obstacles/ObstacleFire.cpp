// The fire's turn after each serve: ash wears away, then the plain foods beside a fire come one step nearer to burning.

#include "engine/core/EnumNames.h"
#include "game/board/food/FoodController.h"
#include "game/board/grid/GridManager.h"
#include "game/board/obstacles/ObstacleController.h"
#include "game/board/obstacles/ObstacleManager.h"
#include "game/board/tile/TileController.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/level/chef/DialogHandler.h"

namespace {

constexpr float kFireSoundPause = 2;

// Expects a health of at least 1; a cell already at 0 drops to -1 and throws.
int LowerHealth(const Tile& tile) {
  tile->SetTileHealth(tile->TileHealth() - 1);
  if (tile->TileHealth() < 0) ThrowOutOfRange("TileHealth", tile->TileHealth());
  return tile->TileHealth();
}

// A cell at 3 crumbles at 2, scatters at 1, and at 0 stops being burned and is reset, with no
// effect played.
void WearAsh(const Tile& tile) {
  const int health = LowerHealth(tile);
  if (health == 0) {
    tile->isBurned = false;
    return tile->ResetTile();
  }
  if (health == 2) tile->foodController->FoodFireEffectAnimation(FoodController::kAshCrumbles, false, 0);
  if (health == 1) tile->foodController->FoodFireEffectAnimation(FoodController::kAshScatters, false, 0);
  tile->UpdateAsh();
}

}  // namespace

Routine ObstacleManager::UpdateFireHealth() {
  // Ash goes first, so a food that burns in this same turn does not lose any of its ash yet.
  for (const Tile& tile : GridManager::Instance->GetAshTiles()) WearAsh(tile);
  for (const Tile& tile : GetEffectedList()) UpdateEffect(tile);
  co_await NextFrame();
}

// A food beside two fires is listed once and so loses one step per serve, not two. Foods in the
// chain are spared.
Tiles ObstacleManager::GetEffectedList() const {
  Tiles reached;
  for (const auto& fire : GetObstaclesToList(ObstacleType::Fire)) {
    for (const Tile& tile : fire->GetNeighbours()) {
      if (tile->IsTileOnlyFood() && !tile->isSelected && std::ranges::count(reached, tile) == 0)
        reached.push_back(tile);
    }
  }
  return reached;
}

// A food at 4 goes to 3 with no visible change, then to 2 (singed), 1 (burning, with the chef's
// warning) and 0, where it burns.
void ObstacleManager::UpdateEffect(const Tile& tile) {
  FoodController& food = *tile->foodController;
  switch (LowerHealth(tile)) {
    case 2:
      return food.FoodFireEffectAnimation(FoodController::kSinged, true, 1);
    case 1:
      DialogHandler::Instance->FireWarning();
      return food.FoodFireEffectAnimation(FoodController::kBurning, true, 0.5f);
    case 0:
      food.FoodFireEffectAnimation(FoodController::kBurnt, false, 0);
      if (!isPlayFireSfx_) {
        AudioManager::Instance->Play(SfxType::Fire);
        StartRoutine(LockFireSfx());
      }
      return tile->BurnTile();
    default:
      return;  // only warm so far
  }
}

// While the flag is up, further foods burn without the sound, so several burning together do not
// stack it.
Routine ObstacleManager::LockFireSfx() {
  isPlayFireSfx_ = true;
  co_await Seconds(kFireSoundPause);
  isPlayFireSfx_ = false;
}
