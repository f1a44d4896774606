// The grid's skeleton: columns, cells, the links between them, and the border.

#include "engine/core/EnumNames.h"
#include "game/board/food/FoodController.h"
#include "game/board/grid/GridCreateHandler.h"
#include "game/board/grid/GridManager.h"
#include "game/board/obstacles/ObstacleManager.h"
#include "game/board/outline/OutlineManager.h"
#include "game/board/tile/FingerManager.h"
#include "game/board/tile/TileController.h"
#include "game/board/vrell/VrellManager.h"
#include "game/foundation/events/Track.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/foundation/tween/TransitionFunctions.h"
#include "game/level/data/LevelData.h"
#include "game/level/flow/GameManager.h"

namespace {

// Also the wait before the old grid is dropped, so that it has shrunk by then.
constexpr float kShrinkTime = 0.2f;

}  // namespace

void GridManager::OnEnable() {
  VaskEventManager::StartListening(Track::TriggerKey, this, &GridManager::OnCompletedLoadTile);
}

// Must mirror OnEnable, so that a disabled grid no longer hears the tracks.
void GridManager::OnDisable() {
  VaskEventManager::StopListening(Track::TriggerKey, this, &GridManager::OnCompletedLoadTile);
}

// Other tracks report through the same trigger; only the root track's key means that the tiles are
// loaded.
void GridManager::OnCompletedLoadTile(const std::string& key) {
  if (key == rootTrackKey) VaskEventManager::TriggerEvent(events::kOnCompletedTileLoad);
}

void GridManager::SetHighestParentScale(Vec3 targetVector, float scalingTime) {
  transitionFunctions->Scale(parentGridParent, targetVector, 0, scalingTime);
}

// Before the game has started the columns are made at once. Later, the old grid first shrinks to
// half its size and is replaced after the wait.
void GridManager::CreateGridColumn(const LevelData& levelData, Callback<> onFinish) {
  const Vec2 newSize{levelData.sizeX, levelData.sizeY};
  if (!GameManager::Instance->isGameStarted) return CreateColumns(newSize, onFinish);

  ResetSelections();
  SetHighestParentScale(Vec3(0.5f), kShrinkTime);
  // The size is captured by value, because the level data is only a reference and need not outlive
  // the wait.
  After(kShrinkTime, [this, newSize, onFinish] { CreateColumns(newSize, onFinish); });
}

// Releases the columns and clears what refers to their cells, here and in the obstacle and finger
// managers. It has to run before new cells are listed, or old and new ones would mix.
void GridManager::DropOldGrid() {
  for (const Node& column : std::exchange(listColumn, {})) Assets::Release(column);
  listTileController.clear();
  waitingConvertHologram_.clear();
  ObstacleManager::Instance->ForgetObstacles();
  FingerManager::Instance->ForgetFingers();
}

void GridManager::CreateColumns(Vec2 newSize, Callback<> onFinish) {
  DropOldGrid();
  // The size is set before anything else, since the offsets and the column count below depend on
  // it.
  size = newSize;
  const Vec2 root = distance * size * Vec2(-0.4f, -0.5f);
  parentGrid->SetLocalPosition({root, 0});
  // Together the two offsets come to minus half the span between the first and last cells. For 5
  // by 5 cells one unit apart, the root is (-2, -2.5) and this is (0, 0.5), which add up to (-2,
  // -2).
  parentGridCentre->SetLocalPosition({-root - distance * (size - 1.0f) / 2.0f, 0});

  for (int x = 0; x < ColumnCount(); ++x) {
    Assets::Instantiate(columnAsset, parentGrid, Bind(this, [this, x, onFinish](const Node& column) {
                          column->name = fmt::format("Column ({})", x);
                          PlaceColumn(column, x);
                          listColumn.push_back(column);
                          // The highest index ends the stage, so the loads must finish in the
                          // order they were requested; listColumn also relies on that order, as
                          // its index serves as x. A grid without columns never calls onFinish.
                          if (x + 1 < ColumnCount()) return;
                          onFinish();
                          VaskEventManager::TriggerEvent(events::kOnCompleteColumnCreating);
                        }));
  }
}

// Needs the columns in place, since each cell is created under listColumn[x].
void GridManager::CreateGrid(Callback<> onFinish) {
  const int count = ColumnCount() * RowCount();
  for (int index = 0; index < count; ++index) {
    // Cells go row by row: with 5 columns, index 7 is x 2, y 1.
    const int x = index % ColumnCount(), y = index / ColumnCount();
    Assets::Instantiate(tileAsset, listColumn[x], Bind(this, [=, this](const Node& object) {
                          const Tile tile = object->Get<::TileController>();
                          object->name = fmt::format("Tile [{},{}]", x, y);
                          tile->coordinate = {x, y};
                          PlaceTile(tile);
                          listTileController.push_back(tile);
                          if (index + 1 < count) return;
                          onFinish();
                          VaskEventManager::TriggerEvent(events::kOnCompleteGridCreating);
                        }));
  }
}

void GridManager::PlaceColumn(const Node& column, int x) const {
  column->SetLocalPosition({static_cast<float>(x) * distance.x, 0, 0});
}

// Only y is set, as the parent column already carries x.
void GridManager::PlaceTile(const Tile& tile) const {
  tile->Object()->SetLocalPosition({0, tile->coordinate.y * distance.y, 0});
}

// Applies a changed distance to the existing columns and cells. The offsets of the grid's parents
// stay as CreateColumns set them.
void GridManager::UpdateTileDistance() {
  for (int x = 0; x < std::ssize(listColumn); ++x) PlaceColumn(listColumn[x], x);
  for (const Tile& tile : listTileController) PlaceTile(tile);
}

// Run this once all cells are listed, or links to those still to come would be missed.
void GridManager::SetTileNeighbours() {
  for (const Tile& tile : listTileController) {
    for (const Direction direction : kAllDirections) {
      // The slot comes from the direction's own index, not from its place in the table: DownRight
      // is fifth in the table but goes into slot 6.
      tile->neighbours[Index(direction)] = GetTile(tile->coordinate + GetDirectionValue(direction));
    }
  }
}

void GridManager::CreateFoodMeshesInStart() {
  for (const Tile& tile : listTileController) {
    // Holograms, cells about to become one and obstacles get no food mesh. The empty arrival
    // leaves isInit false, so these meshes fall in from above.
    if (tile->IsFood() && !tile->IsHologram() && !tile->needConvertHologram) tile->foodController->CreateFoodMesh({});
  }
  // Called after the last request, without waiting for the load callbacks, so a mesh may not be
  // there yet.
  GridCreateHandler::Instance->OnCompleteFoodMeshCreating();
}

void GridManager::SetOutlineToTiles() {
  for (const Tile& tile : listTileController) tile->outlineManager->Populate(tile->GetAllNeighbourDirection(), tile);
}
