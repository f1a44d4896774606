#pragma once

#include <vector>

#include "engine/storage/Content.h"
#include "game/level/data/LevelData.h"

// Reads and checks a level's files, one for each sub level; docs/content.md describes them. The first holds the
// settings of the whole level. Anything that would make the level unplayable throws a ContentError that names the file
// and the place.
std::vector<LevelData> ReadLevelFiles(const std::vector<DataNode>& files);
