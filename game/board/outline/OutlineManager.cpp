/*
 * Builds the board's border out of small pieces, cell by cell. Populate gets the directions in
 * which a cell has neighbours, and four checks decide from that list alone which pieces the cell
 * draws. Each piece goes through Add, which forms its name, to CreateOutline, which looks up its
 * place by type and name. Pieces arrive through callbacks and join listOutlines only then.
 */
#include "game/board/outline/OutlineManager.h"

#include "engine/core/EnumNames.h"
#include "engine/scene/Assets.h"
#include "game/board/outline/OutlineController.h"
#include "game/board/tile/TileController.h"
#include "game/foundation/catalogues/MeshManager.h"
#include "game/level/flow/GameManager.h"
#include "game/level/flow/LevelBackgroundManager.h"

namespace {

bool Has(const OutlineManager::Directions& list, Direction direction) {
  return std::ranges::count(list, direction) > 0;
}

// The last of the backdrop's ranges that holds the level wins.
void Tint(SpriteRenderer& piece) {
  const int level = GameManager::Instance->currentLevel;
  for (const auto& info : LevelBackgroundManager::Instance->currentBackgroundData->levelRangeBackgroundInfos) {
    // If no range holds the level, the piece keeps the material it came with.
    if (info.Holds(level)) piece.material = info.outlineMaterial;
  }
}

}  // namespace

// The result is also a key of outlineProperties, so a change to the format must be made in that
// data too. Flat and convex pieces have no side: 4 + 4 names, and 8 + 8 for the concave and
// merging ones.
std::string OutlineName(OutlineType type, Direction direction, std::optional<Direction> side) {
  return "outline" + EnumName(type) + EnumName(direction) + (side ? "-" + EnumName(*side) : "");
}

void OutlineManager::Populate(const Directions& list, const Tile& tileController) {
  // A cell that is not available draws nothing, whatever neighbours it has.
  if (!tileController->IsTileAvailable()) return;
  CheckAndSetFlat(list);
  CheckAndSetConvex(list);
  CheckAndSetConcave(list);
  CheckAndSetFlatMerger(list);
}

// One piece for each open side. A cell with no neighbours gets four of these and, from the next
// check, four convex corners.
void OutlineManager::CheckAndSetFlat(const Directions& list) {
  for (const Direction side : kPrimaryDirections) {
    if (!Has(list, side)) Add(OutlineType::Flat, side);
  }
}

void OutlineManager::CheckAndSetConvex(const Directions& list) {
  for (const auto& [corner, vertical, horizontal] : kOutlineCorners) {
    if (!Has(list, corner) && !Has(list, vertical) && !Has(list, horizontal)) Add(OutlineType::Convex, corner);
  }
}

// Two cells meet at an inner corner. The one whose upper or lower side is open draws it.
void OutlineManager::CheckAndSetConcave(const Directions& list) {
  // Take cells (0, 0), (1, 0) and (1, 1). The first has a neighbour at its upper right and nothing
  // above, so it draws the corner; the last has (1, 0) below it and skips the same corner. If (1,
  // 0) is absent, the two cells touch only diagonally, and each draws two pieces.
  for (const auto& [corner, vertical, horizontal] : kOutlineCorners) {
    if (!Has(list, corner) || Has(list, vertical)) continue;
    Add(OutlineType::Concave, corner, vertical);
    if (!Has(list, horizontal)) Add(OutlineType::Concave, corner, horizontal);
  }
}

// Where an edge runs straight on into the next cell.
void OutlineManager::CheckAndSetFlatMerger(const Directions& list) {
  for (const auto& [corner, vertical, horizontal] : kOutlineCorners) {
    // Exactly one of the two sides must be occupied, and the piece lies on the open one. For two
    // cells side by side, the left one adds a piece at its upper right corner on the upper side,
    // and the right one adds its counterpart at the upper left.
    if (Has(list, corner) || Has(list, vertical) == Has(list, horizontal)) continue;
    Add(OutlineType::FlatMerger, corner, Has(list, vertical) ? horizontal : vertical);
  }
}

void OutlineManager::Add(OutlineType type, Direction direction, std::optional<Direction> side) {
  CreateOutline(type, OutlineName(type, direction, side));
}

void OutlineManager::CreateOutline(OutlineType outlineTypeNew, const std::string& nameNew) {
  // The callback may run after this call has returned, so it holds its own copy of the type and
  // name. A name that is not in outlineProperties makes at() throw.
  Assets::Instantiate(MeshManager::Instance->GetOutlineMesh(outlineTypeNew), Object(),
                      Bind(this, [this, info = OutlineInfo{outlineTypeNew, nameNew}](const Node& object) {
                        const Ref<OutlineController> piece = object->Get<OutlineController>();
                        piece->property = outlineData->outlineProperties.at(info);
                        object->name = info.name;
                        object->SetLocalPosition(piece->property.localPos);
                        object->localAngles.z = piece->property.localRot;
                        Tint(*piece->maskedMeshRenderer);
                        listOutlines.push_back(piece);
                      }));
}

// Reaches only the pieces that have already arrived; one that arrives later is tinted for the
// current level by Tint.
void OutlineManager::SetOutlineMaterial(const Material& newMaterial) {
  for (const auto& piece : listOutlines) piece->maskedMeshRenderer->material = newMaterial;
}
