#pragma once

#include <map>
#include <string>
#include <vector>

// Watches what the player owns and has achieved.
namespace RecordCheck {

// Every count by its name, such as "coins" or "score 12".
using Counts = std::map<std::string, int>;

// Whether the run has the record that it will play with. The other functions need that.
bool IsLoaded();
Counts Take();
// One line for each count that is lower now than in `before`, where a missing count is zero. So with an empty
// `before`, it lists the counts below zero.
std::vector<std::string> Losses(const Counts& before);

}  // namespace RecordCheck
