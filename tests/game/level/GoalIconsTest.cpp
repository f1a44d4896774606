/*
 * Checks which sprites CounterIcons and ChoiceIcons return for the same level goal. A case builds
 * one goal with Goal, hands it to both functions and lets ExpectIcons compare the main and the ice
 * sprite. The expected sprites are looked up in the fixture's sprite data by the tomato index, the
 * same food that Goal sets, so the goal and its expected picture must change together.
 */
#include "game/foundation/catalogues/SpriteManager.h"
#include "game/level/targets/LevelTargetInfoController.h"
#include "tests/support/EngineTest.h"

namespace {

using Icons = LevelTargetInfoController::Icons;

class GoalIconsTest : public EngineTest {
 protected:
  GoalIconsTest() : sprites(Make<SpriteManager>()->spriteData) {}

  Sprite Tomato() const { return sprites.foodSprites.at(Index(FoodType::Tomato)); }
  Sprite Hologram() const { return sprites.hologramFoodSprites.at(Index(FoodType::Tomato)); }
  Sprite Box() const { return sprites.ingredientBoxSprites.at(Index(FoodType::Tomato)); }

  const SpriteData& sprites;
};

// Every goal carries a food, an obstacle and an amount whatever its type, so the sprite that comes
// back shows which field the function went by.
LevelTargetProperty Goal(LevelTargetType type, bool isFrozen, bool isHologram, bool isFoodEmpty = false,
                         TileType tileType = TileType::Food) {
  return {.levelTargetType = type,
          .tileType = tileType,
          .foodType = FoodType::Tomato,
          .obstacleType = ObstacleType::IngredientBox,
          .isFrozen = isFrozen,
          .isHologram = isHologram,
          .isFoodEmpty = isFoodEmpty,
          .amount = 3};
}

void ExpectIcons(const Icons& icons, const Sprite& main, const Sprite& ice) {
  EXPECT_EQ(icons.main, main);
  EXPECT_EQ(icons.ice, ice);
}

// The level popup draws some goals differently from the goal panel of the level itself.
TEST_F(GoalIconsTest, ThePopupAndThePanelEachDrawAGoalTheirOwnWay) {
  using enum LevelTargetType;
  // A default Sprite stands for a slot that stays without a picture.
  const Sprite none, emptyIce = sprites.frozenTextureEmpty, foodIce = sprites.frozenTextureWithFood;

  const auto hologramCell = Goal(Empty, false, true);
  ExpectIcons(LevelTargetInfoController::CounterIcons(hologramCell), Hologram(), none);
  ExpectIcons(LevelTargetInfoController::ChoiceIcons(hologramCell), Tomato(), none);

  const auto frozenCell = Goal(Empty, true, false);
  ExpectIcons(LevelTargetInfoController::CounterIcons(frozenCell), none, foodIce);
  ExpectIcons(LevelTargetInfoController::ChoiceIcons(frozenCell), none, emptyIce);

  const auto anyHologram = Goal(Block, false, true, false, TileType::Empty);
  ExpectIcons(LevelTargetInfoController::CounterIcons(anyHologram), Hologram(), none);
  ExpectIcons(LevelTargetInfoController::ChoiceIcons(anyHologram), sprites.hologramTexture, none);

  // This goal turns the previous result round: with isFoodEmpty set, the counter gets the plain
  // hologram texture and the choice gets the hologram tomato.
  const auto emptyHologram = Goal(Block, true, true, true);
  ExpectIcons(LevelTargetInfoController::CounterIcons(emptyHologram), sprites.hologramTexture, emptyIce);
  ExpectIcons(LevelTargetInfoController::ChoiceIcons(emptyHologram), Hologram(), emptyIce);

  // Both fields are filled in, but only the counter's box depends on the food; the choice takes
  // the first obstacle sprite.
  const auto box = Goal(Obstacle, false, false);
  ExpectIcons(LevelTargetInfoController::CounterIcons(box), Box(), none);
  ExpectIcons(LevelTargetInfoController::ChoiceIcons(box), sprites.obstacleSprites.at(0), none);

  // For food goals the two functions agree, and the ice is the texture with food in it, with or
  // without the hologram.
  for (const auto& frozenFood : {Goal(Food, true, false), Goal(Food, true, true)}) {
    const Sprite main = frozenFood.isHologram ? Hologram() : Tomato();
    ExpectIcons(LevelTargetInfoController::CounterIcons(frozenFood), main, foodIce);
    ExpectIcons(LevelTargetInfoController::ChoiceIcons(frozenFood), main, foodIce);
  }
  // A type without a case of its own has to throw instead of returning blank icons.
  EXPECT_THROW(LevelTargetInfoController::ChoiceIcons(Goal(static_cast<LevelTargetType>(6), false, false)),
               std::out_of_range);
}

}  // namespace
