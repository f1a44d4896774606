#pragma once

#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "game/data/BoardTypes.h"

// The materials of the board's shadows and boxes.
struct MaterialData {
  // By FoodType.
  std::vector<Material> foodShadowMaterials, ingredientBoxMaterials;
  Material frozenShadowMaterial, hologramShadowMaterial, balloonShadowMaterial, jokerBombShadowMaterial;
};

// Tells the game scene which material goes under a cell's content.
class MaterialManager : public Component {
 public:
  static inline Ref<MaterialManager> Instance;

  MaterialData materialData;

  // None for fire, balloons and hearts that are not frozen.
  std::optional<Material> GetTileShadowMaterial(TileType tileType, FoodType foodType, ObstacleType obstacleType,
                                                bool isFrozen) const;

  void OnCreate() override { Instance = this; }
};
