#pragma once

#include <vector>

#include "engine/storage/Content.h"
#include "game/level/data/LevelData.h"

// What the rules ask of a level. Each check fails at `place`.
namespace LevelChecks {

void CheckOrder(const OrderData& order, const LevelData& level, const DataNode& place);
// Every box is a square of four cells with one food.
void CheckBoxes(const LevelData& level, const std::vector<DataNode>& rows);
// Something on one of the boards feeds the goal in that slot, and no earlier goal takes it away.
void CheckGoal(size_t slot, const std::vector<LevelData>& subLevels, const DataNode& place);

}  // namespace LevelChecks
