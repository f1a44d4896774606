#pragma once

#include <vector>

#include "engine/scene/Component.h"

class FacebookLeaderboardDisplayController;
class RefreshContentSizeFilter;
class ScrollView;

// The win popup's friends board: the friends who have a score at this level, best first, with the player among them.
// When they outnumber the rows it shows the best, and gives the last row to a player who is not one of those.
class FacebookLeaderboardDisplayManager : public Component {
 public:
  static inline Ref<FacebookLeaderboardDisplayManager> Instance;

  void OnCreate() override { Instance = this; }

  void Prepare();

  std::vector<Ref<FacebookLeaderboardDisplayController>> FacebookLeaderboardDisplayControllerList;
  Ref<RefreshContentSizeFilter> refreshContentSizeFilter;
  Ref<ScrollView> scrollRect;
};
