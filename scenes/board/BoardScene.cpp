#include "scenes/board/BoardScene.h"

#include "game/board/food/GetFoodLocalizeName.h"
#include "game/board/grid/FoodChanceManager.h"
#include "game/board/grid/GridCreateHandler.h"
#include "game/board/grid/GridManager.h"
#include "game/board/obstacles/ObstacleManager.h"
#include "game/board/powerups/PowerUpManager.h"
#include "game/board/tile/FingerManager.h"
#include "game/foundation/catalogues/MaterialManager.h"
#include "game/foundation/catalogues/MeshManager.h"
#include "game/foundation/tween/TransitionFunctions.h"
#include "scenes/board/BoardLook.h"
#include "scenes/board/BoardPieces.h"

namespace board {
namespace {

void BuildCatalogues(const Node& node) {
  node->Add<MeshManager>()->meshData = FoodAssets();
  node->Add<MaterialManager>()->materialData = Materials();
  node->Add<GetFoodLocalizeName>()->foodsLocalizeStringData = {
      "Board_Food_Meat", "Board_Food_Onion", "Board_Food_Tomato", "Board_Food_Pepper", "Board_Food_Joker"};
}

// Fast from the start, for a refill comes from ten cells up and only its last stretch is seen. They differ little, so
// that the foods of a column never overtake one another.
std::vector<Curve> FallCurves() {
  std::vector<Curve> curves;
  for (const float speed : {1.9f, 2.0f, 2.1f}) curves.push_back({{0, 0, 0, speed}, {1, 1, 0.35f, 0}});
  return curves;
}

void BuildGrid(const Node& node) {
  const auto grid = node->Add<GridManager>();
  grid->transitionFunctions = node->Add<TransitionFunctions>();
  grid->parentGridParent = node->AddChild("Grid", Cells({0, kGridY}));
  grid->parentGridCentre = grid->parentGridParent->AddChild("Centre");
  grid->parentGrid = grid->parentGridCentre->AddChild("Columns");
  grid->columnAsset = {"Column", [](const Node&) {}};
  grid->tileAsset = TileAsset();

  // A plain serve runs three passes of a fall and its settling, which must leave it well within two seconds.
  grid->shiftingAnimationTime = 0.24f;
  grid->listFoodMoveCurve = FallCurves();
  grid->foodConvertAnimationTime = 0.25f;
  grid->hologramMergeAnimationTime = 0.2f;
  grid->hologramMergeCurve = Curve::EaseIn();
  grid->mixingFoodsJumpCurve = {Curve::EaseOut(), Curve::Overshoot()};
  grid->mixingFoodsCurve = {Curve::EaseInOut(), Curve::EaseOut()};

  node->Add<GridCreateHandler>();
  node->Add<FoodChanceManager>();
  node->Add<FingerManager>();
  node->Add<ObstacleManager>()->obstacleData = ObstacleAssets();
}

}  // namespace
}  // namespace board

void BuildBoard(Node root) {
  using namespace board;
  const Node node = root->AddChild("Board");
  BuildCatalogues(node);
  BuildGrid(node);
  BuildSkewer(node);
  BuildFocusOverlay(node);

  const auto powerUps = node->Add<PowerUpManager>();
  BuildPowerUpBar(node, powerUps);
  BuildMouthPopup(node, powerUps);
  BuildHatPopup(node, powerUps);
  BuildPowerUpStore(node);
}
