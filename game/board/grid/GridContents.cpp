// Filling cells: from a level's records at a build, and from the spawn table at a refill.

#include "engine/core/EnumNames.h"
#include "game/board/food/FoodController.h"
#include "game/board/grid/FoodChanceManager.h"
#include "game/board/grid/GridManager.h"
#include "game/board/grid/TileProperty.h"
#include "game/board/obstacles/ObstacleController.h"
#include "game/board/obstacles/ObstacleManager.h"
#include "game/board/tile/TileController.h"
#include "game/foundation/events/Track.h"
#include "game/foundation/util/Extension.h"
#include "game/level/data/LevelData.h"

namespace {

// The cells that wait for an object other than a food mesh, gathered so that each kind is asked for as one batch.
class Batches {
 public:
  // Both a build and a refill pass their cells through here once the type, flags and obstacle are
  // set, because each of them decides which list the cell joins. A frozen hologram joins two lists
  // and so gets ice as well as a hologram, while a plain food joins none.
  void Add(const Tile& tile) {
    const bool isFood = tile->tileType == TileType::Food;
    if (!isFood) obstacles_[tile->obstacleController->obstacleType].push_back(tile);
    // Only a food can be a hologram, and neither fire nor a box can freeze.
    if (!isFood) tile->needConvertHologram = false;
    if (tile->IsFire() || tile->Holds(ObstacleType::IngredientBox)) tile->needConvertFrozen = false;
    if (tile->needConvertHologram) holograms_.push_back(tile);
    if (tile->needConvertFrozen) frozen_.push_back(tile);
  }

  // Ice is asked for first, then holograms, then the obstacles in the order of the table below.
  void Create(GridManager& grid, bool isInit) {
    // At a build each batch is a step that the build waits for.
    const auto begin = [isInit](const Tiles& batch, std::string_view name) {
      // An empty batch must not start a step, as no last object would ever come to end it. A
      // refill creates its batches too, but starts no step for them.
      if (batch.empty() || !isInit) return !batch.empty();
      Track::Start(GridManager::rootTrackKey);
      Log::Info("Start... {}", name);
      return true;
    };
    if (begin(frozen_, "Frozen")) grid.SetTilesFrozen(frozen_);
    if (begin(holograms_, "Hologram")) grid.SetTilesHologram(holograms_, isInit);
    // Indexing the map adds an empty batch for a kind that no cell holds, and begin then turns it
    // away.
    for (const auto& [type, name] : kObstacleOrder) {
      if (begin(obstacles_[type], name)) ObstacleManager::Instance->CreateObstacle(type, obstacles_[type], isInit);
    }
  }

 private:
  // Create walks this table and not the map, so an obstacle type is created only if it has a row
  // here.
  static constexpr std::pair<ObstacleType, std::string_view> kObstacleOrder[]{
      {ObstacleType::IngredientBox, "Box"},
      {ObstacleType::Fire, "Fire"},
      {ObstacleType::Balloon, "Balloon"},
      {ObstacleType::ValentineHeart, "Valentine Heart"},
      {ObstacleType::JokerBomb, "Joker"}};

  Tiles frozen_, holograms_;
  std::map<ObstacleType, Tiles> obstacles_;
};

// Decides what the level left to chance.
void Draw(TileProperty& record) {
  // The outcome is written into the record itself, which Load then copies to the cell.
  const FoodChanceManager& chances = *FoodChanceManager::Instance;
  const bool isOpen = record.tileType == TileType::Empty;
  // The flag is cleared as it is read, so a drawn food counts as fixed from then on. An Empty
  // record is drawn even without the flag.
  if (!std::exchange(record.isFoodRandom, false) && !isOpen) return;

  // A random cell that the level marks as hologram or frozen keeps its marks, so only the food is
  // drawn and no obstacle can take its place.
  if (!isOpen && (record.isHologram || record.isFrozen)) {
    record.foodType = chances.GetOnlyFoodWithChance();
    record.tileType = TileType::Food;
  } else if (record.IsIngredientBox()) {
    const auto foods = chances.GetAvailableFoodList({FoodType::Joker});
    // With nothing to choose from, the box keeps the food that its record already names.
    if (!foods.empty()) record.foodType = Extension::GetRandom(foods);
  } else {
    // Here chance decides everything, obstacle and marks included. Only the coordinate is carried
    // over, which keeps the record at its own cell.
    const FoodChanceDataInfo entry = chances.GetRandomFoodChanceDataInfo();
    record = {entry.tileType, entry.obstacleType, entry.foodType, record.coordinate,
              false,          entry.isHologram,   entry.isFrozen};
  }
}

// Spreads a box from its pivot to the other cells it covers. The pivot must have its food by now,
// since that food is registered and copied to the neighbours. Load skips a claimed neighbour when
// it comes to it, so the neighbour's own record is not used.
void ClaimBox(const Tile& pivot) {
  ObstacleManager::Instance->ingredientBoxFoodTypes.push_back(pivot->Food());
  for (const Tile& tile : pivot->GetIngredientBoxPivotNeighbours()) {
    tile->tileType = TileType::Obstacle;
    tile->obstacleController->SetObstacleType(ObstacleType::IngredientBox);
    tile->SetFood(pivot->Food());
  }
}

void Load(const Tile& tile, TileProperty& record, Batches& batches) {
  const bool isClaimedByBox = tile->IsConvertedObstacle();
  if (record.tileType == TileType::None || isClaimedByBox) return;

  Draw(record);
  // A draw should have settled both of these types. If one is still here, the cell is logged and
  // left as it was, and the build goes on; a type outside the enum's expected range throws
  // instead.
  if (record.tileType == TileType::None || record.tileType == TileType::Empty) {
    Log::Error("GridManager => LoadTilesData => TileType gelmemesi gereken bir yerde {} geldi!",
               EnumName(record.tileType));
    return;
  }
  if (record.tileType != TileType::Food && record.tileType != TileType::Obstacle) {
    ThrowOutOfRange("tileType", record.tileType);
  }
  tile->tileType = record.tileType;
  tile->needConvertHologram = record.isHologram;
  tile->needConvertFrozen = record.isFrozen;
  tile->obstacleController->SetObstacleType(record.obstacleType);
  tile->SetFood(record.foodType);
  // Comes after SetFood, because ClaimBox reads the food from the cell and not from the record.
  if (record.IsIngredientBox()) ClaimBox(tile);
  batches.Add(tile);
}

}  // namespace

// Cells and records are matched by index, so both lists must run in the same order. A level with
// fewer records than cells throws at the first cell that has none.
void GridManager::LoadTilesData(LevelData& levelData) {
  Batches batches;
  for (size_t i = 0; i < listTileController.size(); ++i) {
    Load(listTileController[i], levelData.listTileProperties.at(i), batches);
  }
  // A step of its own keeps the key from completing before every batch has begun.
  Track::SetActive(rootTrackKey, true);
  // With frozen cells and fires the key is started three times: here, and once for each batch. A
  // level of plain foods has this one step alone.
  Track::Start(rootTrackKey);
  batches.Create(*this, true);
  Track::End(rootTrackKey);
  Log::Info("Tiles loaded");
}

void GridManager::GiveFoodToEmptyTiles() {
  Batches batches;
  // The empty cells are listed before the first is filled, so filling them does not disturb the
  // loop.
  for (const Tile& tile : GetNullTile()) {
    tile->SetFoodRandomlyWithChance();
    if (!tile->IsTileAvailable() || tile->IsTileEmpty()) continue;
    if (!tile->IsFood() && !tile->IsConvertedObstacle()) ThrowOutOfRange("tileType", tile->tileType);
    batches.Add(tile);
    // Obstacles and holograms get their object from a batch. A frozen food goes on, since it needs
    // its mesh as well as its ice.
    if (!tile->IsFood() || tile->needConvertHologram) continue;
    tile->foodController->CreateFoodMesh({});
    // The shadow waits for shiftingAnimationTime, 0.5 seconds by default, and the 0 is not used.
    PrepareTileFoodShadow(tile, true, 0);
  }
  batches.Create(*this, false);
}
