// Gravity: foods fall into the holes below them, past whatever cannot move.

#include "engine/render/Canvas.h"
#include "game/board/food/FoodController.h"
#include "game/board/food/FrozenController.h"
#include "game/board/food/HologramController.h"
#include "game/board/grid/GridManager.h"
#include "game/board/tile/TileController.h"
#include "game/board/vrell/VrellManager.h"
#include "game/foundation/tween/Tween.h"
#include "game/foundation/util/Extension.h"
#include "game/level/orders/OrderManager.h"

namespace {

constexpr float kSettleTime = 0.2f;
// A falling piece comes into sight this many rows above the top one, clear of the order cards.
constexpr float kSightHeight = 0.9f;
// In local units, whereas kSightHeight counts rows and is multiplied by the row distance before
// use.
constexpr float kFadeHeight = 0.5f;

}  // namespace

Routine GridManager::FindTilesToShift() {
  co_await UntilConverted();  // a conversion works on its cell, so its food must not move away
  for (int x = 0; x < ColumnCount(); ++x) {
    if (const Tile hole = LowestHole(x)) {
      ShiftColumn(hole);
      // Only ever raised here, and only if some column had a hole; a pass without holes leaves it
      // as it was.
      OrderManager::Instance->isLoop = true;
    }
  }
  // Runs after the shifting, so foods already on the board get the holes first and new ones only
  // what is left.
  GiveFoodToEmptyTiles();
  co_await Seconds(shiftingAnimationTime + kSettleTime);  // outlasts every fall just started
  PrepareFoodShadows();
}

// Climbs from row 0. A null Tile means that no cell of the column needs a shift.
Tile GridManager::LowestHole(int x) const {
  Tile tile = TileController(x, 0);
  while (tile && !tile->IsNeedShift()) tile = tile->GetNeighbour(Direction::Up);
  return tile;
}

// The nearest cell above that may give its food away, or null if there is none up to the top.
// Selected cells are passed over, so the chain is not pulled apart.
Tile GridManager::GiverAbove(const Tile& tile) const {
  Tile above = tile->GetNeighbour(Direction::Up);
  while (above && (above->isSelected || !above->CanShift())) above = above->GetNeighbour(Direction::Up);
  return above;
}

// Works upwards, so each giver, once emptied, becomes a slot that is filled from further up, and
// the foods keep their order. With a hole in row 1, something fixed in row 2 and foods B and C in
// rows 3 and 4 of five, row 1 takes B, row 2 is skipped, row 3 takes C, and row 4, the top one, is
// left empty.
void GridManager::ShiftColumn(const Tile& tile) {
  for (Tile slot = tile; slot; slot = slot->GetNeighbour(Direction::Up)) {
    if (!slot->CanShift() && !slot->IsTileEmpty()) continue;
    if (const Tile giver = GiverAbove(slot)) {
      slot->CopyTile(giver);
      giver->ResetTile();
      slot->foodController->StartRoutine(Fall(slot));
    } else if (slot != tile && slot->Row() + 1 == RowCount()) {
      slot->SetTileFoodEmpty();
    } else {
      slot->ResetTile();
    }
  }
}

// Holds the Tile by value, because the routine outlives the loop in ShiftColumn that starts it.
Routine GridManager::Fall(Tile tileController) {
  return TileShiftingAnimation(tileController, shiftingAnimationTime, Extension::GetRandom(listFoodMoveCurve));
}

Routine GridManager::TileShiftingAnimation(Tile tileController, float animationTime, Curve animationCurve) {
  // The leading colons are needed: inside GridManager the plain name means its method
  // TileController(x, y).
  const ::TileController& tile = *tileController;
  std::vector<std::pair<Node, Vec3>> starts;
  for (const Node& piece :
       {tile.foodController->FoodMeshObject(), Node(tile.IsFrozen() ? tile.frozenController->Object() : nullptr),
        Node(tile.IsHologram() ? tile.hologramController->Object() : nullptr)}) {
    if (piece) starts.emplace_back(piece, piece->LocalPosition());
  }
  // Measured from the cell's own origin, as the pieces' local positions are. With 8 rows and a
  // cell in row 5 it is 7 - 5 + 0.9 = 2.9 rows up: a piece is invisible from there on and fully
  // opaque kFadeHeight below.
  const float sightHeight = (size.y - 1 - tile.coordinate.y + kSightHeight) * distance.y;

  co_await Tween(animationTime, animationCurve, [&](float t) {
    for (const auto& [piece, start] : starts) {
      // Checked at every step, since a piece may be gone before its fall ends.
      if (!piece) continue;
      const Vec3 position = Lerp(start, Vec3(0, 0, FoodController::kDepth), t);
      piece->SetLocalPosition(position);
      piece->Get<CanvasGroup>()->alpha = Clamp01((sightHeight - position.y) / kFadeHeight);
    }
  });
  PrepareTileFoodShadow(tileController);
  tileController->Bounce();
}

// Refills the column in place, with no shifting. The chain and its line go first, as they may run
// through cells that are about to be emptied. Frozen foods, holograms and cells without food stay
// as they are.
void GridManager::DestroyColumn(int columnPosX) {
  DropChain();
  VrellManager::Instance->ClearLineRendering();
  for (int y = 0; y < RowCount(); ++y) {
    const Tile tile = TileController(columnPosX, y);
    if (!tile->IsFood() || tile->IsFrozen() || tile->IsHologram()) continue;
    tile->SetTileFoodEmpty();
    tile->Heal();
  }
  GiveFoodToEmptyTiles();
}
