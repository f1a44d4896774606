/*
 * Populate copies a goal from the current level and draws it, and UpdateValues then counts the
 * copy down until ShowMark replaces the number with a tick or a cross. After each update
 * LevelTargetManager is asked whether the goals are complete, and if so the level ends.
 */
#include "game/level/targets/LevelTargetController.h"

#include "engine/core/EnumNames.h"
#include "engine/ui/Label.h"
#include "game/foundation/catalogues/MaterialManager.h"
#include "game/foundation/effects/MiniCircleEffect.h"
#include "game/foundation/effects/Popping.h"
#include "game/level/flow/GameManager.h"
#include "game/level/targets/LevelTargetInfoController.h"
#include "game/level/targets/LevelTargetManager.h"

void LevelTargetController::Populate(int myIndex) {
  // Assigns only the goal part of this object, leaving its component references alone. Since it is
  // a copy, lowering `amount` does not alter the level data.
  static_cast<LevelTargetProperty&>(*this) = GameManager::Instance->GetCurrentLevelData().levelTargetList.at(myIndex);
  ShowShadow();
  correctImage->SetEnabled(false);
  wrongImage->SetEnabled(false);
  info->ShowCounter(*this);
}

void LevelTargetController::ShowShadow() {
  const TileType content = levelTargetType == LevelTargetType::Obstacle ? TileType::Obstacle
                           : levelTargetType == LevelTargetType::Food   ? TileType::Food
                                                                        : TileType::Empty;
  const auto material = MaterialManager::Instance->GetTileShadowMaterial(content, foodType, obstacleType, isFrozen);
  foodShadow->color = material ? material->GetColor(Material::kTint) : kClear;
}

void LevelTargetController::UpdateValues(int decreaseValue) {
  if (isTargetCompleted) return;
  // From 3, a decrease of 1 leaves 2. From 1 it completes the goal, and `amount` stays at 1, so
  // test isTargetCompleted and not a zero amount.
  if (decreaseValue >= amount) {
    SetCompleted();
  } else {
    textPopping->Pop();
    amount -= decreaseValue;
    info->amountText->SetNumber(amount);
  }
  if (LevelTargetManager::Instance->CheckTargetCompletion()) GameManager::Instance->EndLevel();
}

void LevelTargetController::ShowMark(bool completed) {
  isTargetCompleted = completed;
  info->amountText->SetEnabled(false);
  correctImage->SetEnabled(completed);
  wrongImage->SetEnabled(!completed);
  (completed ? correctImageAnimator : failImageAnimator)->Play("Base Layer.TargetTextPopAnimation");
}

void LevelTargetController::PlayCircleEffect(Color color) {
  // Takes the circles in turn, so quick bursts do not all restart the same one. The list must not
  // be empty.
  listCircle.at(burstsPlayed_++ % listCircle.size())->Populate(color);
}

std::string LevelTargetController::FullTargetType() const {
  switch (levelTargetType) {
    case LevelTargetType::Food:
      return EnumName(foodType);
    case LevelTargetType::Obstacle:
      return EnumName(obstacleType);
    default:
      return EnumName(levelTargetType);
  }
}
