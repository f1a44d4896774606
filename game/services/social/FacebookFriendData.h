#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/playerdata/record/RecordEntries.h"

// A friend on the friends board: who they are on the social network, and their best scores from the cloud.
struct FacebookFriendData {
  std::string userID, name;
  Sprite userPicture;
  std::vector<int> userLevelScore;  // by level number
  std::vector<EventScoreList> eventScores;
};
