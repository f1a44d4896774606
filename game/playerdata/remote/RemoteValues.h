#pragma once

#include <string>
#include <vector>

#include "game/playerdata/goods/ConsumeData.h"

// The records of the remote configuration, with their built-in defaults. In JSON each field is a key of its own name.

// How often interstitial ads may show.
struct Density {
  float seconds = 200;            // at least, between two
  int count = 25;                 // requests after which one shows anyway
  float firstBlockSeconds = 300;  // after the app opened
  int minLevel = 10;

  std::string ToString() const;
};

// Where interstitial ads may show.
struct AdPlace {
  bool levelStart = false, levelWin = true, levelFail = false, extraOrder = true, mainMenu = false;
};

// What a new player starts with.
struct DefaultAmounts {
  int powerUpMouth = 3, powerUpPan = 3, powerUpMagicHat = 3, supportBomb = 1, supportJoker = 1, coinAmount = 0;
};

// The amount or multiplier that a rewarded ad grants for each purpose.
struct AdRewardValues {
  int endgameTip = 1, questComplete = 1, powerUpMouth = 1, powerUpPan = 1, powerUpHat = 1, supportJoker = 1,
      supportBomb = 1, extraOrder = 1, heart = 1, wheel = 1;
};

// `price` coins for `value` items. As a reward, `price` is the coins granted.
struct UsableData {
  int price = 0, value = 0;
};

struct SoftPriceValues {
  UsableData heart{75, 5}, extraOrder{200, 2}, shareReward{50, 0}, fbConnectReward{50, 0}, trovixLoginReward{75, 0};
};

// Dates read "2022/02/13 15:00:00".
struct EventDates {
  std::string eventName, startDateTime, endDateTime;
};

// A store product's discount mark, and the goods that replace the catalogue's.
struct StaticIAPData {
  int discountValue = 0;
  bool showDiscount = false;
  std::vector<ConsumeData> consumeData;
};
