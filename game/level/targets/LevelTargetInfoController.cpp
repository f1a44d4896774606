#include "game/level/targets/LevelTargetInfoController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/catalogues/SpriteManager.h"
#include "game/level/data/LevelHolder.h"
#include "game/level/data/LevelManager.h"

namespace {

Sprite IconOf(const LevelTargetProperty& goal) {
  const SpriteManager& sprites = *SpriteManager::Instance;
  switch (goal.levelTargetType) {
    case LevelTargetType::Empty:
    case LevelTargetType::Block:
      if (!goal.isHologram) return {};
      return goal.isFoodEmpty ? sprites.spriteData.hologramTexture : sprites.GetHologramFoodSprites(goal.foodType);
    case LevelTargetType::Food:
      return goal.isHologram ? sprites.GetHologramFoodSprites(goal.foodType) : sprites.GetFoodSprite(goal.foodType);
    case LevelTargetType::Obstacle:
      if (goal.obstacleType != ObstacleType::IngredientBox) return sprites.GetObstacleSprite(goal.obstacleType);
      return goal.isFoodEmpty ? sprites.spriteData.ingredientBoxEmpty : sprites.GetIngredientBoxSprite(goal.foodType);
    case LevelTargetType::Collectable:
    case LevelTargetType::Order:
      return {};
  }
  ThrowOutOfRange("levelTargetType", goal.levelTargetType);
}

Sprite IceOf(const LevelTargetProperty& goal, bool hasIcon) {
  const SpriteData& sprites = SpriteManager::Instance->spriteData;
  if (!goal.isFrozen) return {};
  return hasIcon || !goal.isFoodEmpty ? sprites.frozenTextureWithFood : sprites.frozenTextureEmpty;
}

}  // namespace

void LevelTargetInfoController::Populate(int myIndex) {
  const LevelHolder& choice = LevelHolder::Get();
  const auto level = LevelManager::GetCurrentLevelData(choice.SelectedLevel, 1, choice.GameType, choice.EventName);
  Show((level ? *level : LevelManager::GetFallbackLevelData()).levelTargetList.at(myIndex));
}

void LevelTargetInfoController::Show(const LevelTargetProperty& goal) {
  const bool holdsNothing = goal.tileType == TileType::None || goal.tileType == TileType::Empty;
  Object()->SetActive(goal.levelTargetType != LevelTargetType::Empty || !holdsNothing);
  amountText->SetNumber(goal.amount);
  targetImage->sprite = IconOf(goal);
  targetExtraImage->sprite = IceOf(goal, static_cast<bool>(targetImage->sprite));
}
