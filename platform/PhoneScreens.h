#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/render/Sprite.h"
#include "platform/AdType.h"
#include "platform/Product.h"

struct AdViewing {
  bool watchedToEnd = false, clicked = false;
};

struct LeaderboardRow {
  std::string name;
  Sprite picture;
  int score = 0;
  bool isPlayer = false;
};

// Draws what a phone would draw by itself, for a backend whose services have no views of their own. Each view covers
// the game, works while game time stands still, and answers once, when the player leaves it.
class PhoneScreens {
 public:
  virtual ~PhoneScreens() = default;

  virtual void ShowAd(AdType type, float seconds, Callback<AdViewing> onClosed) = 0;
  // These two answer whether the player went ahead.
  virtual void ShowPurchaseSheet(const Product& product, Callback<bool> onAnswer) = 0;
  virtual void ShowShareSheet(const std::string& subject, const std::string& link, Callback<bool> onAnswer) = 0;
  // Best first.
  virtual void ShowLeaderboard(const std::vector<LeaderboardRow>& rows) = 0;
};
