#pragma once

#include <string>
#include <vector>

#include "engine/storage/Content.h"
#include "game/level/data/LevelData.h"

// The words of a level file. Each reader fails at `place` for a text that it does not know.
namespace LevelNotation {

std::vector<std::string> Split(const std::string& text, char separator = ' ');

// A token of the grid: "m", "*t", "#?".
TileProperty ReadCell(const std::string& token, const DataNode& place);
// "tomato", "frozen tomato", "hologram onion", "balloon".
FoodChanceDataInfo ReadItem(const std::string& name, const DataNode& place);
// An item, or "ice" or "hologram" for any food in that state.
LevelTargetProperty ReadGoal(const std::string& name, const DataNode& place);
// "3 meat, ? any @4" or "combo tomato". Without the "@" its patience is `patience`.
OrderData ReadOrder(const DataNode& place, int patience);

}  // namespace LevelNotation
