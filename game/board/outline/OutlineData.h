#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "game/board/grid/Direction.h"
#include "game/data/BoardTypes.h"

// Names one of the 24 border pieces, such as "outlineConcaveUpLeft-Up".
struct OutlineInfo {
  OutlineType outlineType;
  std::string name;

  auto operator<=>(const OutlineInfo&) const = default;
};

// The name of the piece on a side or at a corner. Concave and merging pieces also say which side of the corner.
std::string OutlineName(OutlineType type, Direction direction, std::optional<Direction> side = {});

// Where a piece stands around its cell.
struct OutlineProperty {
  OutlineType outlineType = OutlineType::Flat;
  // A flat piece's side, or any other's corner.
  Direction direction = Direction::Up;
  // The side on which a concave or a merging piece lies.
  Direction concaveDirection = Direction::Up, flatMergerDirection = Direction::Up;
  bool isConcave = false, isFlatMerger = false;
  Vec3 localPos{0};
  // Degrees, anticlockwise.
  float localRot = 0;
};

// A cell's corner, and the two sides that meet in it.
struct OutlineCorner {
  Direction corner, vertical, horizontal;
};
inline constexpr OutlineCorner kOutlineCorners[]{{Direction::UpLeft, Direction::Up, Direction::Left},
                                                 {Direction::UpRight, Direction::Up, Direction::Right},
                                                 {Direction::DownLeft, Direction::Down, Direction::Left},
                                                 {Direction::DownRight, Direction::Down, Direction::Right}};

struct OutlineData {
  std::map<OutlineInfo, OutlineProperty> outlineProperties;
};
