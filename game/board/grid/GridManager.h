#pragma once

#include <string>

#include "engine/animation/Curve.h"
#include "engine/scene/Assets.h"
#include "game/board/grid/Direction.h"
#include "game/board/tile/Tile.h"
#include "game/data/BoardTypes.h"
#include "game/foundation/events/Track.h"

class HologramController;
class TransitionFunctions;
struct LevelData;

// The board: its cells, the chain that the player is threading, and the steps that change many cells at once. The
// order queue runs those steps after each serve.
class GridManager : public Component {
 public:
  static inline Ref<GridManager> Instance;
  // Counts the objects that a build is waiting for.
  static constexpr const char* rootTrackKey = Track::kLoadTile;

  // The outermost parent is scaled during a rebuild; the next one keeps the grid's root centred under it.
  Node parentGridParent, parentGridCentre, parentGrid;
  AssetReference columnAsset, tileAsset;
  Ref<TransitionFunctions> transitionFunctions;
  Vec2 distance{1};
  int defaultTileHealth = 4;
  float shiftingAnimationTime = 0.5f;
  float hologramMergeAnimationTime = 2;
  float foodConvertAnimationTime = 0.4f;
  float foodToJokerAnimationTime = 0.1f;
  Curve hologramMergeCurve;
  std::vector<Curve> listFoodMoveCurve, mixingFoodsJumpCurve, mixingFoodsCurve;

  Vec2 size{0};
  Vec2 centerOfGrid{0};
  std::vector<Node> listColumn;
  // Row by row, from the lower left.
  Tiles listTileController;

  // The chain, and its last cell.
  Tiles selectedTileList;
  Tile currentSelectedTile;
  bool canDoubleTap = true;
  // The order queue holds this from a serve until its cascade has ended.
  bool isCascading = false;

  // Cells and the chain (GridManager.cpp).
  void OnCreate() override { Instance = this; }
  int ColumnCount() const { return static_cast<int>(size.x); }
  int RowCount() const { return static_cast<int>(size.y); }
  // Throws outside the grid, where GetTile answers none.
  Tile TileController(int x, int y) const;
  Tile GetTile(Vec2 coordinate) const;
  Tiles TilesWhere(const std::function<bool(const ::TileController&)>& test) const;
  Tiles GetNullTile() const;
  Tiles GetAshTiles() const;
  static Tiles GetTileNeighboursToList(const Tile& tileController, bool setPrimary);
  void UpdateTileDistance();

  static Direction GetTargetDirection(const Tile& myTile, const Tile& targetTile);
  static Direction GetOppositeDirection(Direction direction);
  static Vec2 GetDirectionValue(Direction direction);
  static bool IsCross(Direction direction);

  // False while a cascade or a build is changing the cells: no touch may edit the chain then.
  bool IsSettled() const;
  Wait UntilConverted() const;
  bool IsConverting() const;
  // Unselects and forgets the chain's cells; ResetSelections also clears the skewer and its line.
  void DropChain();
  void ResetSelections();

  void PrepareFoodShadows();
  static void PrepareTileFoodShadow(const Tile& tileController);
  void PrepareTileFoodShadow(Tile tileController, bool useShiftingTime, float delay);

  // The build's steps, which GridCreateHandler puts in order (GridBuild.cpp, GridContents.cpp).
  void OnEnable() override;
  void OnDisable() override;
  void CreateGridColumn(const LevelData& levelData, Callback<> onFinish);
  void CreateGrid(Callback<> onFinish);
  void SetTileNeighbours();
  // Writes what it draws for random cells into the level's records.
  void LoadTilesData(LevelData& levelData);
  void OnCompletedLoadTile(const std::string& key);
  void CreateFoodMeshesInStart();
  void SetOutlineToTiles();
  void SetHighestParentScale(Vec3 targetVector, float scalingTime);

  // Falling and refill (GridShifting.cpp, GridContents.cpp).
  Routine FindTilesToShift();
  void ShiftColumn(const Tile& tile);
  Routine TileShiftingAnimation(Tile tileController, float animationTime, Curve animationCurve);
  // The same at the board's own pace.
  Routine Fall(Tile tileController);
  void GiveFoodToEmptyTiles();
  // The Mouth's meal: the column's plain foods are replaced where they stand.
  void DestroyColumn(int columnPosX);

  // Ice (GridIce.cpp).
  void SetTilesFrozen(const Tiles& tilesToBeConverted);
  Tiles GetFrozenTileNearVrellList() const;
  Tiles GetFrozenTileNearFire() const;
  Routine IceNearVrellEvents();
  Routine IceNearFireEvents();

  // Holograms (GridHolograms.cpp).
  void SetTilesHologram(const Tiles& tilesToBeConverted, bool isInit);
  Routine HologramEventsPart_1();
  Routine HologramEventsPart_2();

  // The Pan's shuffle (GridMixing.cpp).
  Tiles PlainFoodTiles() const;
  Routine MixTileFoods();
  bool AreFoodsHome() const { return foodsFlyingHome_ == 0; }
  std::vector<FoodType> ReOrderedTiles() const;
  static Routine JumpObject(Node moveThis, float jumpAmount, float delay, float time, Curve curve);

 private:
  void CreateColumns(Vec2 newSize, Callback<> onFinish);
  void DropOldGrid();
  void PlaceColumn(const Node& column, int x) const;
  void PlaceTile(const Tile& tile) const;
  // Checks once a frame, and gives up in the end.
  static Routine WaitFor(std::function<bool()> condition);

  Tile LowestHole(int x) const;
  Tile GiverAbove(const Tile& tile) const;

  Routine Melt(Tiles willMeltList);
  static void IceAnimateProcess(const Tiles& willMeltList);
  Routine IceDestroy(Tiles willMeltList);

  void MergeHolograms(const Tile& kept, const Tile& partner);
  Routine FlyHologram(Node partner, Node kept);

  void GatherFood(const Tile& tile);
  void DealFoods();
  Routine SendFoodsHome();

  std::vector<Ref<HologramController>> waitingConvertHologram_;
  bool isMixFinished_ = false;
  size_t foodsFlyingHome_ = 0;
};
