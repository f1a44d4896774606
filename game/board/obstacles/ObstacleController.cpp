/*
 * Carries one obstacle through its opening. OpenObstacle takes the hit, picks the path for the
 * type, and then strikes the obstacle off ObstacleManager's list. The clips, icons and sounds run
 * in routines of their own, so OpenObstacle waits only for a short pause, or not at all for a box.
 * A bomb's routine is kept in a handle, which lets ObstacleManager wait for the blast to end. The
 * object is detached from the cell when its clip begins and released when the clip is over, except
 * for a bomb, whose cell is converted instead.
 */
#include "game/board/obstacles/ObstacleController.h"

#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Runtime.h"
#include "game/board/food/FoodController.h"
#include "game/board/grid/GridManager.h"
#include "game/board/obstacles/ObstacleManager.h"
#include "game/board/tile/TileController.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/level/chef/DialogHandler.h"
#include "game/level/flow/GameManager.h"
#include "game/level/orders/OrderManager.h"
#include "game/level/targets/CanvasFoodTransition.h"
#include "game/level/targets/LevelTargetManager.h"
#include "game/level/tutorial/TutorialManager.h"
#include "game/meta/quests/QuestManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "platform/Haptics.h"

namespace {

// How long the next obstacle waits for its turn.
constexpr float kBombPause = 0.25f, kBurstPause = 0.125f;
constexpr int kFirstBombLevel = 9;

}  // namespace

Tiles ObstacleController::GetNeighbours() const {
  if (obstacleType != ObstacleType::IngredientBox) return myTile->GetPrimaryNeighbour();
  Tiles ring;
  // A cell outside can border two cells of the box, so duplicates are filtered out along with the
  // box's own cells. A box that has opened has no dependencies left and thus an empty ring.
  for (const Tile& covered : myDependencies) {
    for (const Tile& tile : covered->GetAllNeighbour()) {
      if (std::ranges::count(myDependencies, tile) + std::ranges::count(ring, tile) == 0) ring.push_back(tile);
    }
  }
  return ring;
}

// Needs the animator, so it must be called before ReleaseObjectAfter drops it. Without a clip
// whose name contains "Explode" only the 0.05 seconds remain. For a bomb with a clip of 1 second
// and conversion times of 0.3 and 0.5, the result is 0.05 + 1 + 0.3 + 0.5 = 1.85.
float ObstacleController::GetAnimationTime() const {
  const auto& clips = animator->Clips();
  const auto explode =
      std::ranges::find_if(clips, [](const auto& clip) { return clip.name.find("Explode") != std::string::npos; });
  const float time = 0.05f + (explode == clips.end() ? 0 : explode->length);
  if (obstacleType != ObstacleType::JokerBomb) return time;
  return time + GridManager::Instance->foodConvertAnimationTime + GridManager::Instance->foodToJokerAnimationTime;
}

void ObstacleController::DamageIngredientBox() { animator->SetInt("health", obstacleHealth); }

Routine ObstacleController::OpenObstacle() {
  // Copied because the routine goes on after the cell has been emptied, and the last steps must
  // still name the type that opened.
  const ObstacleType type = obstacleType;
  if (type == ObstacleType::Fire) co_return;
  if (type == ObstacleType::IngredientBox) {
    // Starting from 3, the first two hits only crack the box and leave it on the manager's list;
    // the third goes on to open it.
    --obstacleHealth;
    DamageIngredientBox();
    AudioManager::Instance->Play(SfxType::BoxCrack);
    if (obstacleHealth > 0) co_return;
  }

  const float clipLength = GetAnimationTime();
  animator->SetEnabled(true);
  animator->SetBool("canOpen", true);
  Service<Haptics>().Play(Haptic::HeavyImpact);
  QuestManager::CountInLevel(type);
  AnalyticsManager::Instance->Event("obstacle_opened", EnumName(type));

  if (type == ObstacleType::IngredientBox) {
    OpenBox(clipLength);
  } else if (type == ObstacleType::JokerBomb) {
    // BombAnimation takes the chain by value, so it still knows the cells of this serve if the
    // grid's list changes during the blast.
    explosion_ = StartRoutine(BombAnimation(clipLength, GridManager::Instance->selectedTileList));
    co_await Seconds(kBombPause);
  } else {
    co_await Burst(clipLength);
  }
  GameManager::Instance->openedObstacleTypes.push_back(type);
  // Safe for the loop in ObstacleManager::ObstacleEvents, which walks a copy of this list.
  std::erase(ObstacleManager::Instance->listObstacleControllers, this);
}

void ObstacleController::OpenBox(float clipLength) {
  StartRoutine(BoxAnimation(clipLength));
  // Iterates over a copy, because the body clears the dependencies of every covered cell, and this
  // obstacle's own list is among them.
  for (const Tile& tile : Tiles(myDependencies)) {
    tile->UnselectTile();
    tile->tileType = TileType::Food;
    tile->SetFood(tile->Food());  // the box's food, which its juice takes too
    tile->foodController->CreateFoodMesh({});
    tile->obstacleController->myDependencies.clear();
  }
  DialogHandler::Instance->BoxOpen();
}

Routine ObstacleController::Burst(float clipLength) {
  const bool isBalloon = obstacleType == ObstacleType::Balloon;
  if (!isBalloon && obstacleType != ObstacleType::ValentineHeart) ThrowOutOfRange("obstacleType", obstacleType);
  StartRoutine(isBalloon ? BoxBalloon(clipLength) : ValentineHeart(clipLength));
  co_await Seconds(kBurstPause);
  // The list is moved out before the first cell is emptied, so the obstacle covers nothing from
  // here on.
  for (const Tile& tile : std::exchange(myDependencies, {})) tile->SetTileFoodEmpty();
  if (isBalloon) DialogHandler::Instance->BalloonExplosion();
}

Routine ObstacleController::BoxAnimation(float clipLength) {
  // Must precede ReleaseObjectAfter, which takes obstacleObject away: the icon is given that
  // object as its source.
  CanvasFoodTransition::Instance->SoulMoveToGoal(OrderManager::Instance->lastSendOrderIsPerfect, true,
                                                 LevelTargetManager::Instance->GetTargetWhereBox(myTile->Food()),
                                                 obstacleObject);
  co_await ReleaseObjectAfter(clipLength);
}

Routine ObstacleController::BoxBalloon(float clipLength) {
  Announce(SfxType::Balloon);
  co_await ReleaseObjectAfter(clipLength);
}

Routine ObstacleController::ValentineHeart(float clipLength) {
  Announce(SfxType::ValentinesHeart);
  co_await ReleaseObjectAfter(clipLength);
}

// The cell lets go of the object at once, so that it can be emptied and filled again while the clip plays out.
Routine ObstacleController::ReleaseObjectAfter(float seconds) {
  const Node object = std::exchange(obstacleObject, {});
  // ObstacleManager::CheckObstacleNearVrell skips obstacles without an animator, which covers the
  // time between this and the removal from the list.
  animator = nullptr;
  co_await Seconds(seconds);
  Assets::Release(object);
}

// With a clipLength of 2.6 the jokers appear after 1 second and the routine ends 1.3 seconds
// later. Until then IsExploding is true and holds up the next type of obstacle.
Routine ObstacleController::BombAnimation(float clipLength, Tiles selectedList) {
  co_await Seconds(clipLength / 2.6f);
  for (const Tile& tile : myDependencies) {
    TurnIntoJokers(tile, selectedList);
    Announce(SfxType::Bomb);
  }
  if (GameManager::Instance->currentLevel == kFirstBombLevel && !TutorialManager::Instance->isBombExplode) {
    TutorialManager::Instance->isBombExplode = true;
  } else if (myDependencies.size() > 2) {
    DialogHandler::Instance->MultipleBombExplosion();
  }
  co_await Seconds(clipLength / 2);
  myDependencies.clear();
}

void ObstacleController::TurnIntoJokers(const Tile& centre, const Tiles& selectedList) {
  Tiles& busyTileList = ObstacleManager::Instance->busyTileList;
  Tiles converted{centre};
  // The centre is converted in any case, but a neighbour only if it is a plain food, not yet a
  // joker, outside the chain and unclaimed. If two bombs share a neighbour, the first puts it in
  // busyTileList and the second passes it over.
  for (const Tile& tile : centre->GetAllNeighbour()) {
    if (!tile->IsTileOnlyFood() || tile->Food() == FoodType::Joker) continue;
    if (std::ranges::count(selectedList, tile) + std::ranges::count(busyTileList, tile) > 0) continue;
    busyTileList.push_back(tile);
    converted.push_back(tile);
  }
  // Conversions start only after the scan, so they cannot affect which neighbours are chosen.
  for (const Tile& tile : converted) {
    StartRoutine(
        tile->ConvertFood(FoodType::Joker, GridManager::Instance->foodToJokerAnimationTime, Converter::ObstacleOpen));
  }
}

void ObstacleController::Announce(SfxType sound) const {
  CanvasFoodTransition::Instance->SoulMoveToGoal(
      OrderManager::Instance->lastSendOrderIsPerfect, true,
      LevelTargetManager::Instance->GetTargetWhereObstacle(obstacleType, myTile->IsFrozen()), myTile->Object());
  AudioManager::Instance->Play(sound);
}
