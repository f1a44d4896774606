/*
 * Picks the material under a cell by the first rule that fits.
 */
#include "game/foundation/catalogues/MaterialManager.h"

#include "engine/core/EnumNames.h"

std::optional<Material> MaterialManager::GetTileShadowMaterial(TileType tileType, FoodType foodType,
                                                               ObstacleType obstacleType, bool isFrozen) const {
  // Comes first, so ice overrides whatever the cell holds.
  if (isFrozen) return materialData.frozenShadowMaterial;
  // Every type but Obstacle ends here, so foodType must be a valid index even for an empty cell.
  if (tileType != TileType::Obstacle) return materialData.foodShadowMaterials.at(Index(foodType));
  if (obstacleType == ObstacleType::JokerBomb) return materialData.jokerBombShadowMaterial;
  if (obstacleType == ObstacleType::IngredientBox) return materialData.ingredientBoxMaterials.at(Index(foodType));
  return std::nullopt;
}
