/*
 * Asset functions return data for the catalogues and managers to hold, while the Build functions
 * add their objects below `root`.
 */
#pragma once

#include "engine/scene/Assets.h"

class PowerUpManager;
// A declaration is enough to name these as return types, but a file that calls such a function
// needs the full definition.
struct MaterialData;
struct MeshData;
struct ObstacleData;
struct OutlineData;

// The parts that BuildBoard puts together.
namespace board {

// The loadable templates.
AssetReference TileAsset();
MeshData FoodAssets();
MaterialData Materials();
ObstacleData ObstacleAssets();
// By OutlineType.
std::vector<AssetReference> OutlineAssets();
OutlineData OutlinePlacements();

void BuildSkewer(const Node& root);
void BuildFocusOverlay(const Node& root);
void BuildPowerUpBar(const Node& root, const Ref<PowerUpManager>& manager);
void BuildMouthPopup(const Node& root, const Ref<PowerUpManager>& manager);
void BuildHatPopup(const Node& root, const Ref<PowerUpManager>& manager);
void BuildPowerUpStore(const Node& root);

}  // namespace board
