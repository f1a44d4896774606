#pragma once

#include "platform/PhoneScreens.h"

// The views that a phone would bring itself, made from the kit: an ad, the store's sheet, the share sheet and the
// leaderboard.
class PhoneViews : public PhoneScreens {
 public:
  void ShowAd(AdType type, float seconds, Callback<AdViewing> onClosed) override;
  void ShowPurchaseSheet(const Product& product, Callback<bool> onAnswer) override;
  void ShowShareSheet(const std::string& subject, const std::string& link, Callback<bool> onAnswer) override;
  void ShowLeaderboard(const std::vector<LeaderboardRow>& rows) override;
};
