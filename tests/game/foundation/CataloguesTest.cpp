/*
 * Checks two lookups that turn game enumerations into assets: one into sprites, the other into the
 * material of a tile's shadow. The sprite lookup runs on a freshly made manager, while the shadow
 * lookup gets hand-filled material data. Most values outside an enumeration give an empty result,
 * but the order faces throw.
 */
#include "game/foundation/catalogues/MaterialManager.h"
#include "game/foundation/catalogues/SpriteManager.h"
#include "tests/support/EngineTest.h"

using CataloguesTest = EngineTest;

TEST_F(CataloguesTest, SpritesAreFoundByTheirEnumerations) {
  const auto sprites = Make<SpriteManager>();
  EXPECT_EQ(sprites->GetFoodSprite(FoodType::Meatball), Sprite("board/food_meatball"));
  EXPECT_EQ(sprites->GetObstacleSprite(ObstacleType::Balloon), Sprite("board/balloon"));
  // States count from 0 and the picture names from 1, so state 2 gives ash_3.
  EXPECT_EQ(sprites->GetAshesWithState(2), Sprite("board/ash_3"));
  EXPECT_EQ(sprites->GetStarSpriteForMap(true), Sprite("map/star_filled"));
  EXPECT_EQ(sprites->GetTrophySprite(TrophyStateType::Silver, TrophyShapeType::Normal), Sprite("shop/trophy_silver"));

  EXPECT_FALSE(sprites->GetFoodSprite(static_cast<FoodType>(9)));
  EXPECT_FALSE(sprites->GetTrophySprite(TrophyStateType::Gold, static_cast<TrophyShapeType>(4)));
  EXPECT_THROW(sprites->GetOrderFaces(4), std::out_of_range);
}

TEST_F(CataloguesTest, AShadowFollowsIceThenTheObstacleThenTheFood) {
  // A distinct alpha in each material shows which field the answer came from.
  const auto marked = [](float mark) { return Material(kWhite.WithAlpha(mark)); };
  const auto materials = Make<MaterialManager>();
  materials->materialData = {.foodShadowMaterials = {marked(0.1f), marked(0.2f)},
                             .ingredientBoxMaterials = {marked(0.3f), marked(0.4f)},
                             .frozenShadowMaterial = marked(0.5f),
                             .jokerBombShadowMaterial = marked(0.6f)};
  const auto shadow = [&](TileType tile, ObstacleType obstacle, bool isFrozen) {
    // The food stays Onion throughout, the second entry of its list, so 0.2 can only mean the food
    // decided.
    return materials->GetTileShadowMaterial(tile, FoodType::Onion, obstacle, isFrozen);
  };
  EXPECT_EQ(shadow(TileType::Obstacle, ObstacleType::Balloon, true), marked(0.5f));
  // An obstacle without a shadow gives nullopt; it doesn't fall back to the food.
  EXPECT_EQ(shadow(TileType::Obstacle, ObstacleType::Balloon, false), std::nullopt);
  EXPECT_EQ(shadow(TileType::Obstacle, ObstacleType::JokerBomb, false), marked(0.6f));
  EXPECT_EQ(shadow(TileType::Obstacle, ObstacleType::IngredientBox, false), marked(0.4f));
  EXPECT_EQ(shadow(TileType::Food, ObstacleType::JokerBomb, false), marked(0.2f));
}
