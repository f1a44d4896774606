/*
 * Places a new box's object over the cells it covers and dresses it in their food.
 */
#include "game/board/obstacles/IngredientBoxLook.h"

#include "engine/render/SpriteRenderer.h"
#include "game/board/grid/GridManager.h"
#include "game/board/tile/TileController.h"
#include "game/foundation/catalogues/MaterialManager.h"
#include "game/foundation/catalogues/SpriteManager.h"

void IngredientBoxLook::Fit(const Tiles& covered) {
  // `covered` must not be empty, and its order matters, since offsets are taken from the first
  // cell.
  const Tile& pivot = covered.front();
  // In the grid's own units, for a rebuilt grid is still at half its size.
  Vec2 centre{0};
  for (const Tile& tile : covered)
    centre += (tile->coordinate - pivot->coordinate) / static_cast<float>(covered.size());
  // For a two by two box with its lower left cell first, the mean offset is (0.5, 0.5), so the
  // object moves half a cell right and up before kOffset is added.
  Object()->SetLocalPosition(Vec3(centre * GridManager::Instance->distance, 0) + kOffset);

  label->sprite = SpriteManager::Instance->GetFoodSprite(pivot->Food());
  for (const auto& renderer : tinted) {
    renderer->material = *MaterialManager::Instance->GetTileShadowMaterial(pivot->tileType, pivot->Food(),
                                                                           ObstacleType::IngredientBox, false);
  }
}
