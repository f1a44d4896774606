// The wooden rim around the board, which lies just outside the cells.

#include <cmath>

#include "game/board/grid/GridManager.h"
#include "game/board/outline/OutlineController.h"
#include "game/foundation/catalogues/SpriteManager.h"
#include "scenes/board/BoardLook.h"
#include "scenes/board/BoardPieces.h"

namespace board {
namespace {

// Design pixels from a cell's middle: to the middle of the rim, to the cell's edge, and to the end of a flat piece.
constexpr float kRim = 81.5f, kEdge = 71.5f, kJoint = 61.5f;

Vec2 Step(Direction direction) { return GridManager::GetDirectionValue(direction); }

// The turn that points a piece drawn toward `drawn` toward `wanted`.
float Turn(Vec2 drawn, Vec2 wanted) {
  return 90 * std::round((std::atan2(wanted.y, wanted.x) - std::atan2(drawn.y, drawn.x)) / std::atan2(1.0f, 0.0f));
}

}  // namespace

std::vector<AssetReference> OutlineAssets() {
  std::vector<AssetReference> assets;
  for (const OutlineType type : EnumValues<OutlineType>()) {
    assets.emplace_back("Outline " + EnumName(type), [type](const Node& node) {
      const Sprite sprite = SpriteManager::Instance->spriteData.outlineSprites.at(Index(type));
      node->Add<OutlineController>()->maskedMeshRenderer = node->Add<SpriteRenderer>(sprite, kMarkOrder);
    });
  }
  return assets;
}

OutlineData OutlinePlacements() {
  OutlineData data;
  const auto place = [&data](OutlineType type, Direction direction, std::optional<Direction> side, Vec2 pixels,
                             float angle) {
    data.outlineProperties[{type, OutlineName(type, direction, side)}] = {
        .outlineType = type,
        .direction = direction,
        .concaveDirection = side.value_or(direction),
        .flatMergerDirection = side.value_or(direction),
        .isConcave = type == OutlineType::Concave,
        .isFlatMerger = type == OutlineType::FlatMerger,
        .localPos = {Cells(pixels), 0},
        .localRot = angle};
  };
  const Vec2 up = Step(Direction::Up), upLeft = Step(Direction::UpLeft);
  for (const Direction side : kPrimaryDirections) {
    place(OutlineType::Flat, side, {}, Step(side) * kRim, Turn(up, Step(side)));
  }
  for (const auto& [corner, vertical, horizontal] : kOutlineCorners) {
    place(OutlineType::Convex, corner, {}, Step(corner) * kEdge, Turn(upLeft, Step(corner)));
    for (const Direction side : {vertical, horizontal}) {
      const Vec2 out = Step(side), along = Step(corner) - out;
      const Vec2 pixels = out * kRim + along * kJoint;
      place(OutlineType::FlatMerger, corner, side, pixels, Turn(up, out));
      place(OutlineType::Concave, corner, side, pixels, Turn(Step(Direction::UpRight), out - along));
    }
  }
  return data;
}

}  // namespace board
