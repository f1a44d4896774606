#pragma once

#include <string>
#include <vector>

#include "game/playerdata/goods/Rewards.h"

// The rewards that a push promises, from items such as "coin_100, heart_2, tipbox_30_large". An item of an unknown
// kind is skipped; a malformed one is logged and skipped.
std::vector<RewardData> ParsePromotion(const std::string& items);
