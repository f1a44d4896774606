// The Pan's shuffle: the plain foods gather at the centre, trade places, and fly home.

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/food/FoodController.h"
#include "game/board/grid/GridManager.h"
#include "game/board/tile/TileController.h"
#include "game/foundation/tween/TransitionFunctions.h"
#include "game/foundation/tween/Tween.h"
#include "game/foundation/util/Extension.h"

namespace {

// Dealing waits for the slowest food: a flight starts after 1 second and lasts at most 1 more, so
// the heap is complete at 2. Raising kGatherDelay or the flight time means raising kDealDelay too.
constexpr float kGatherDelay = 1, kDealDelay = 2, kHomeDelay = 0.2f;
constexpr Vec3 kSwell{0.25f, 0.25f, 1};

// The foods lie in the pan as a heap, each a little toward its own cell.
Vec3 PlaceInHeap(const Tile& tile, Vec2 centre) {
  // Puts the food 24 percent of the way from the centre to its cell, so one that lives 5 units
  // away lies 1.2 from the centre.
  return {Lerp(centre, Vec2(tile->Object()->Position()), 0.24f), FoodController::kLiftedDepth};
}

// Drawn anew for each food, so that they do not all land together.
float FlightTime() { return Random::Range(0.5f, 1.0f); }

}  // namespace

Routine GridManager::MixTileFoods() {
  // The last dealt food sets off the end of the mix, so with no foods the wait below would run to
  // its limit.
  if (PlainFoodTiles().empty()) co_return;
  for (const Tile& tile : PlainFoodTiles()) GatherFood(tile);
  co_await Seconds(kDealDelay);
  // Reset before the deal, since SendFoodsHome sets it again when it has launched the flights.
  isMixFinished_ = false;
  DealFoods();
  co_await WaitFor([this] { return isMixFinished_; });
}

void GridManager::GatherFood(const Tile& tile) {
  const Curve jump = Extension::GetRandom(mixingFoodsJumpCurve);
  const Curve flight = Extension::GetRandom(mixingFoodsCurve);
  const Node mesh = tile->foodController->FoodMeshObject();
  // Read before the swelling starts, so that the second scaling, which begins half a second after
  // the first, returns to the true size.
  const Vec3 scale = mesh->localScale;
  mesh->localDepth = FoodController::kLiftedDepth;
  StartRoutine(JumpObject(mesh, 1, kGatherDelay, 0.1f, jump));
  transitionFunctions->Scale(mesh, scale + kSwell, kGatherDelay, 0.2f, jump);
  transitionFunctions->Scale(mesh, scale, kGatherDelay + 0.5f, 0.5f, jump);
  transitionFunctions->Move(mesh, PlaceInHeap(tile, centerOfGrid), kGatherDelay, FlightTime(), flight);
  // Waits as long as the flight does, so the shadow goes just as the food leaves its cell.
  After(kGatherDelay, [tile] {
    tile->foodController->foodShadow->SetEnabled(false);
    tile->Heal();
  });
}

void GridManager::DealFoods() {
  // Both lists come from the same plain foods, with no change between the calls, so types[i]
  // exists for every cell.
  const std::vector<FoodType> types = ReOrderedTiles();
  const Tiles tiles = PlainFoodTiles();
  for (size_t i = 0; i < tiles.size(); ++i) {
    const Tile& tile = tiles[i];
    const bool isLast = i + 1 == tiles.size();
    // The old food stays until the new one is there, or the heap would blink.
    const Node oldFood = tile->foodController->FoodMeshObject();
    tile->SetFood(types[i]);
    tile->foodController->CreateFoodMesh(
        {.isInit = true, .isMixing = true}, Bind(this, [=, this] {
          Assets::Release(oldFood);
          tile->foodController->FoodMeshObject()->SetPosition(PlaceInHeap(tile, centerOfGrid));
          // Only the last cell's callback sends the foods home, so the flight is started once for
          // the whole deal.
          if (isLast) StartRoutine(SendFoodsHome());
        }));
  }
}

Routine GridManager::SendFoodsHome() {
  co_await Seconds(kHomeDelay);
  for (const Tile& tile : PlainFoodTiles()) {
    // Counted before the flight begins and taken back on landing, so AreFoodsHome stays false
    // until the last food is down.
    ++foodsFlyingHome_;
    const Curve flight = Extension::GetRandom(mixingFoodsCurve);
    const Node mesh = tile->foodController->FoodMeshObject();
    // Flies to the middle of its cell at the lifted depth, and drops to the normal depth only on
    // landing.
    transitionFunctions->MoveLocal(mesh, {0, 0, mesh->localDepth}, 0, FlightTime(), flight,
                                   Bind(this, [this, tile, mesh] {
                                     --foodsFlyingHome_;
                                     mesh->localDepth = FoodController::kDepth;
                                     PrepareTileFoodShadow(tile);
                                     tile->Bounce();
                                   }));
  }
  // Marks the flights as launched, not landed, so MixTileFoods can end while foods are in the air.
  // AreFoodsHome tells when they are down.
  isMixFinished_ = true;
}

// Empties a pool of the present foods into a new order, so the board keeps its numbers: three of a
// food before are three after.
std::vector<FoodType> GridManager::ReOrderedTiles() const {
  std::vector<FoodType> pool, types;
  for (const Tile& tile : PlainFoodTiles()) pool.push_back(tile->Food());
  while (!pool.empty()) types.push_back(Extension::Pop(pool));
  return types;
}

Routine GridManager::JumpObject(Node moveThis, float jumpAmount, float delay, float time, Curve curve) {
  if (delay > 0) co_await Seconds(delay);
  // The food may have been released during the delay.
  if (!moveThis) co_return;
  const Vec3 start = moveThis->LocalPosition();
  // The jump amount is passed as the height itself and is not added to the starting height.
  co_await ::TileController::PositionChange(moveThis, {start.x, jumpAmount, start.z}, time, curve);
}
