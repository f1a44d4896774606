#pragma once

#include <vector>

#include "game/data/GoodsTypes.h"

struct RewardData {
  RewardType rewardType = RewardType::Coin;
  int value = 0;

  bool operator==(const RewardData&) const = default;
};

// What one quest tier or one push promotion gives.
struct Rewards {
  std::vector<RewardData> listReward;
};
