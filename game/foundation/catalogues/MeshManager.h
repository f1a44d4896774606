#pragma once

#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/scene/Assets.h"
#include "game/data/BoardTypes.h"

// The board's loadable templates.
struct MeshData {
  // By FoodType.
  std::vector<AssetReference> foodMeshAssets, foodHologramMeshAssets;
  // By OutlineType.
  std::vector<AssetReference> outlineMeshAssets;
  AssetReference ashAsset, frozenMesh;
};

// Tells the board which template to make for a piece; the board makes the instances. Templates are always at hand, so
// none is loaded ahead.
class MeshManager : public Component {
 public:
  static inline Ref<MeshManager> Instance;

  MeshData meshData;

  const AssetReference& GetFoodMesh(FoodType type) const { return meshData.foodMeshAssets.at(Index(type)); }
  const AssetReference& GetFoodHologramMesh(FoodType type) const {
    return meshData.foodHologramMeshAssets.at(Index(type));
  }
  const AssetReference& GetOutlineMesh(OutlineType type) const { return meshData.outlineMeshAssets.at(Index(type)); }
  const AssetReference& GetFrozenMesh() const { return meshData.frozenMesh; }
  const AssetReference& GetAshAsset() const { return meshData.ashAsset; }

  void OnCreate() override { Instance = this; }
};
