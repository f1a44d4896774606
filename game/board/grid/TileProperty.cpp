/*
 * Looks up the records around a given one in a level's list, leaving out those that would lie off
 * the board.
 */
#include "game/board/grid/TileProperty.h"

#include "game/board/grid/GridManager.h"

namespace {

// The result keeps the order of `directions` but can be shorter, so a position in it does not tell
// the direction.
std::vector<const TileProperty*> Neighbours(const TileProperty& record, std::span<const Direction> directions,
                                            TileProperty::Records records) {
  std::vector<const TileProperty*> found;
  for (const Direction direction : directions) {
    if (const TileProperty* neighbour = record.GetNeighbour(direction, records)) found.push_back(neighbour);
  }
  return found;
}

}  // namespace

const TileProperty* TileProperty::GetNeighbour(Direction direction, Records records) const {
  // Compares coordinates instead of computing an index, which would wrap at the edge: with 5
  // columns, (-1, 1) would give 1 * 5 - 1 = 4, the record of (4, 0). The pointer returned points
  // into `records` and lives no longer than that list.
  const auto found =
      std::ranges::find(records, coordinate + GridManager::GetDirectionValue(direction), &TileProperty::coordinate);
  return found == records.end() ? nullptr : &*found;
}

std::vector<const TileProperty*> TileProperty::GetAllNeighbour(Records records) const {
  return Neighbours(*this, kAllDirections, records);
}

std::vector<const TileProperty*> TileProperty::GetAllPrimaryNeighbour(Records records) const {
  return Neighbours(*this, kPrimaryDirections, records);
}
