#pragma once

#include <string>
#include <vector>

#include "game/playerdata/record/RecordEntries.h"

// The player's best score for each level, kept in their own record and in the one that friends read.
namespace BestScores {

// An event's list, which is started when it is missing. Entry 0 stands for no level.
std::vector<int>& OfEvent(std::vector<EventScoreList>& eventScores, const std::string& eventName);
// The selected level's best; 0 before its first win.
int Stored();

// These two store a win in both records and send it to the cloud. The caller saves the file.
void RecordMainLevel(int level, int score);
void RecordEventLevel(const std::string& eventName, int level, int score);

}  // namespace BestScores
