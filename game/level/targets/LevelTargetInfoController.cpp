/*
 * A goal is turned into two sprites, a main one and the ice over it, and Show puts them on screen
 * with the amount. Populate serves the level popup and finds the goal itself through LevelHolder;
 * ShowCounter is handed one by a LevelTargetController. Each has its own icon rules and its own
 * test for whether the slot is shown at all.
 */
#include "game/level/targets/LevelTargetInfoController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/catalogues/SpriteManager.h"
#include "game/level/data/LevelHolder.h"
#include "game/level/data/LevelManager.h"

namespace {

using Icons = LevelTargetInfoController::Icons;

const SpriteManager& Sprites() { return *SpriteManager::Instance; }

Sprite FoodIcon(const LevelTargetProperty& goal) {
  return goal.isHologram ? Sprites().GetHologramFoodSprites(goal.foodType) : Sprites().GetFoodSprite(goal.foodType);
}

// An empty sprite means no ice. Otherwise the texture depends on whether food lies beneath it.
Sprite IceIf(bool frozen, bool withFood) {
  if (!frozen) return {};
  return withFood ? Sprites().spriteData.frozenTextureWithFood : Sprites().spriteData.frozenTextureEmpty;
}

}  // namespace

Icons LevelTargetInfoController::CounterIcons(const LevelTargetProperty& goal) {
  const SpriteData& data = Sprites().spriteData;
  switch (goal.levelTargetType) {
    case LevelTargetType::Empty:
    case LevelTargetType::Block: {
      // Stays empty for a goal that is no hologram, so a merely frozen one shows its ice alone.
      Sprite hologram;
      if (goal.isHologram) {
        hologram = goal.isFoodEmpty ? data.hologramTexture : Sprites().GetHologramFoodSprites(goal.foodType);
      }
      return {hologram, IceIf(goal.isFrozen, !goal.isFoodEmpty)};
    }
    case LevelTargetType::Food:
      return {FoodIcon(goal), IceIf(goal.isFrozen, true)};
    case LevelTargetType::Obstacle:
      // Ingredient boxes are the one obstacle whose picture depends on its content: the empty box,
      // or the box for the goal's food.
      if (goal.obstacleType != ObstacleType::IngredientBox) return {Sprites().GetObstacleSprite(goal.obstacleType), {}};
      return {goal.isFoodEmpty ? data.ingredientBoxEmpty : Sprites().GetIngredientBoxSprite(goal.foodType), {}};
    case LevelTargetType::Collectable:
    case LevelTargetType::Order:
      return {};
  }
  // Every case above returns, so this is reached only by a value that none of them names.
  ThrowOutOfRange("levelTargetType", goal.levelTargetType);
}

// The level popup draws a few goals more simply than the level does.
Icons LevelTargetInfoController::ChoiceIcons(const LevelTargetProperty& goal) {
  const SpriteData& data = Sprites().spriteData;
  switch (goal.levelTargetType) {
    case LevelTargetType::Empty:
      return {goal.isHologram ? Sprites().GetFoodSprite(goal.foodType) : Sprite(), IceIf(goal.isFrozen, false)};
    case LevelTargetType::Food:
      return {FoodIcon(goal), IceIf(goal.isFrozen, true)};
    case LevelTargetType::Obstacle:
      return {Sprites().GetObstacleSprite(goal.obstacleType), {}};
    case LevelTargetType::Block: {
      Sprite hologram;
      if (goal.isHologram) {
        // Here tileType decides between a food hologram and the plain one, where CounterIcons
        // looks at isFoodEmpty.
        hologram =
            goal.tileType == TileType::Food ? Sprites().GetHologramFoodSprites(goal.foodType) : data.hologramTexture;
      }
      return {hologram, IceIf(goal.isFrozen, false)};
    }
    case LevelTargetType::Collectable:
    case LevelTargetType::Order:
      return {};
  }
  ThrowOutOfRange("levelTargetType", goal.levelTargetType);
}

void LevelTargetInfoController::Populate(int myIndex) {
  const LevelHolder& choice = LevelHolder::Get();
  auto level = LevelManager::GetCurrentLevelData(choice.SelectedLevel, 1, choice.GameType, choice.EventName);
  // Falls back when the selected level has no data, so that `level` can be read below. A slot
  // beyond its goal list still makes at() throw.
  if (!level) level = LevelManager::GetFallbackLevelData();
  const LevelTargetProperty& goal = level->levelTargetList.at(myIndex);
  // An Empty type may still be a goal, such as clearing ice, so frozen and hologram slots are
  // shown too.
  const bool isGoal = goal.levelTargetType != LevelTargetType::Empty || goal.isFrozen || goal.isHologram;
  Show(goal, isGoal, ChoiceIcons(goal));
}

void LevelTargetInfoController::ShowCounter(const LevelTargetProperty& goal) {
  // For the Empty type the tile decides: None or Empty hides the counter, and any other tile shows
  // it.
  const bool holdsNothing = goal.tileType == TileType::None || goal.tileType == TileType::Empty;
  Show(goal, goal.levelTargetType != LevelTargetType::Empty || !holdsNothing, CounterIcons(goal));
}

void LevelTargetInfoController::Show(const LevelTargetProperty& goal, bool isShown, const Icons& icons) {
  // A hidden slot still gets its amount and sprites, and an empty sprite replaces whatever an
  // earlier goal left there.
  Object()->SetActive(isShown);
  amountText->SetNumber(goal.amount);
  targetImage->sprite = icons.main;
  targetExtraImage->sprite = icons.ice;
}
