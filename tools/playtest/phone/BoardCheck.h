#pragma once

#include <string>
#include <vector>

// Holds what the board shows against what it is.
namespace BoardCheck {

// Whether the player has the board and nothing on it is still changing. Only then must Faults be empty.
bool IsAtRest();
// One line for each disagreement, such as "[2,3] has a food without a mesh": an empty cell, a missing, misplaced or
// wrong picture, a stray object, an obstacle that is not registered, a mark of selection or fire that is out of date.
std::vector<std::string> Faults();
// The cells in the notation of a level file, top row first. Ash is "A" and an empty cell "_".
std::vector<std::string> Rows();

}  // namespace BoardCheck
