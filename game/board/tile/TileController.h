#pragma once

#include <span>

#include "engine/animation/Curve.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerHandler.h"
#include "game/board/grid/Direction.h"
#include "game/board/tile/Tile.h"
#include "game/data/BoardTypes.h"

class Animator;
class AshController;
class SpriteRenderer;
class FoodController;
class FrozenController;
class HologramController;
class ObstacleController;
class OutlineManager;
class ParticleSystem;

// One cell of the board: what it holds, who its neighbours are, and how it answers a finger. Every position of the
// grid's rectangle has one, gaps included. Ice, a hologram and ash are objects whose presence is the state; a released
// one still counts until the end of its frame.
class TileController : public Component, public PointerHandler {
 public:
  // By direction; none at the grid's edge.
  std::array<Tile, kAllDirections.size()> neighbours;
  TileType tileType = TileType::None;
  // Column and row, from the lower left.
  Vec2 coordinate{0};

  Ref<FoodController> foodController;
  Ref<ObstacleController> obstacleController;
  Ref<FrozenController> frozenController;
  Ref<HologramController> hologramController;
  Ref<AshController> ashController;
  Ref<OutlineManager> outlineManager;
  Ref<SpriteRenderer> background;
  // The plates alternate like a chessboard.
  std::vector<Sprite> backgroundSprites;
  // Shown while the cell is in the chain, and while a magic card hovers over it.
  Node selectedMark, litMark;
  // The square that takes presses; the circle that feels drags lies inside it.
  Node tapSquare;
  Ref<ParticleSystem> conversionSparkle;
  Node obstacleParent, blockParent;

  float tapCountResetDelay = 1;
  Vec3 lightTileDefaultScale{1}, lightTileNewScale{1.2f};
  Curve scaleCurve = Curve::EaseInOut();

  bool isSelected = false;
  // The cell's hologram or ice is still on its way.
  bool needConvertHologram = false, needConvertFrozen = false;
  bool isBurned = false;

  // Contents (TileController.cpp).
  void OnStart() override;
  int Column() const { return static_cast<int>(coordinate.x); }
  int Row() const { return static_cast<int>(coordinate.y); }
  bool IsFrozen() const { return static_cast<bool>(frozenController); }
  bool IsHologram() const { return static_cast<bool>(hologramController); }
  bool IsAsh() const { return static_cast<bool>(ashController); }
  bool IsBurned() const { return IsAsh(); }
  bool Holds(ObstacleType obstacle) const;
  bool IsFire() const { return Holds(ObstacleType::Fire); }
  bool IsTileAvailable() const { return tileType != TileType::None; }
  bool IsFood() const { return tileType == TileType::Food && !isBurned; }
  bool IsConvertedObstacle() const { return tileType == TileType::Obstacle; }
  // A plain food, which can be chained.
  bool IsTileOnlyFood() const;
  bool IsNeedShift() const { return isSelected || IsTileEmpty(); }
  bool IsTileEmpty() const { return tileType == TileType::Empty; }
  bool CanShift() const { return IsFood(); }
  bool CanShiftException() const { return Holds(ObstacleType::Balloon); }
  // Serves left until a food beside fire burns, or until ash clears.
  int TileHealth() const { return tileHealth_; }
  void SetTileHealth(int health) { tileHealth_ = health; }
  // Puts out a food that has begun to burn.
  void Heal();

  FoodType Food() const;
  void SetFood(FoodType foodType);
  // Draws a refill from the spawn table. The caller makes its objects.
  void SetFoodRandomlyWithChance();
  void TurnTileBackground(bool active);
  // Releases whatever the cell holds.
  void SetTileFoodEmpty();
  // Empties a cell whose food has gone elsewhere.
  void ResetTile();
  // Takes over the other cell's food, ice and hologram, which stay where they are on screen.
  void CopyTile(const Tile& fromTile);

  // Neighbours. Gaps count, except in GetAllNeighbourDirection.
  Tile GetNeighbour(Direction direction) const;
  Tiles GetAllNeighbour() const { return NeighboursToward(kAllDirections); }
  Tiles GetPrimaryNeighbour() const { return NeighboursToward(kPrimaryDirections); }
  // The other cells of a box whose lower left cell this is.
  Tiles GetIngredientBoxPivotNeighbours() const;
  std::vector<Direction> GetAllNeighbourDirection() const;
  bool IsNeighbour(const Tile& tile) const;
  bool CheckObstacleNearTile() const;
  bool IsObstacleNeighbour() const { return CheckObstacleNearTile(); }

  // The chain (TileSelection.cpp).
  void HandlePointerDown(const PointerEvent& event) override;
  void HandlePointerEnter(const PointerEvent& event) override;
  void HandlePointerUp(const PointerEvent& event) override;
  void HandlePointerExit(const PointerEvent& event) override;
  void OnClick();
  bool IsSelectable() const;
  void SelectTile();
  // Leaves the chain's list to the caller.
  void UnselectTile();
  void ClearSelectedList();
  void PlaySound() const;
  // The little squash of a food that lands.
  void Bounce();

  // Conversion, ice and fire (TileConversion.cpp).
  Routine ConvertFood(FoodType foodType, float foodConvertAnimationTime, Converter converter);
  // Whether a conversion or a support is still changing what the cell shows.
  bool IsConverting() const { return conversionsEnded_ != conversionsBegun_ || supportArrival_.IsRunning(); }
  void MeltFrozenAnimate();
  void BurnTile();
  void UpdateAsh();
  void LightTheTile(bool active);
  void Scale(Node current, Vec3 targetScale, float time, Callback<> onFinish = {});
  // These two leave an object that has gone alone.
  static Routine _Scale(Node current, Vec3 targetScale, float time, Curve curve, Callback<> onFinish = {});
  static Routine PositionChange(Node current, Vec3 targetPosition, float time, Curve curve);

  // Supports (TileSupports.cpp). The cell must show a food.
  void ChangeTileWithSupport(SupportType supportType);

 private:
  Tiles NeighboursToward(std::span<const Direction> directions) const;
  // Everything but the marks of burning.
  void ReleaseContents();

  void TapInsideChain();
  void DragBack();
  void CutChainFromHere();
  Routine ResetTap();
  void Squash(Routine routine);
  Routine VrellSelect(bool selected);

  Routine RemoveOldLook(float time, Converter converter);
  Routine SettleNewFood(float time, Converter converter);
  void CreateAsh();

  Routine SupportJokerComing(Node previousFood);
  Routine SupportBombComing(Node previousFood);

  bool isTryingToUnselect_ = false;
  int conversionsBegun_ = 0, conversionsEnded_ = 0;
  int tapCount_ = 0;
  int tileHealth_ = 4;
  RoutineHandle squash_, supportArrival_;
};
