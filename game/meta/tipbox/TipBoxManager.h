#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/GoodsTypes.h"
#include "game/foundation/util/MyTimer.h"

// A tip box on loan: it counts for as long as its timer runs.
struct FreeTipBox {
  MyTimer Timer;
  TipBoxType Type = TipBoxType::Default;
};

// Knows what part of a won level's score becomes coins: the sum of the percentages of the tip boxes that the player
// owns and of the free ones that are running.
class TipBoxManager : public Component {
 public:
  static inline Ref<TipBoxManager> Instance;

  void OnCreate() override { KeepFirstInstance(Instance); }
  void OnStart() override;

  int GetTotalPercentage() const;
  int TotalTipBoxPercentage() const { return GetTotalPercentage(); }
  // Never less than one coin.
  int ConvertToCoin(int score) const;
  // A kind outside the table throws.
  int GetPercent(TipBoxType type) const { return percents_.at(static_cast<size_t>(type)); }

  // The first free box that is running.
  std::optional<FreeTipBox> GetFree() const;
  bool HasFreeTipBox() const { return GetFree().has_value(); }
  // Those running, as the player's record holds them: the cloud's answer may bring another phone's.
  std::vector<FreeTipBox> FreeTipBoxes() const;
  // Starts one now, and keeps it in the player's record.
  void UnlockFreeTipBox(TipBoxType type, TimeSpan duration);

  void TEST_GET_BOOSTER(TipBoxType TEST_FREE_TYPE, int TEST_MIN_BOOSTER);
  void TEST_DEBUG_TOTAL_PERCENT() const;

  // The last tip, until the main menu has flown it to the coin counter.
  int gainedCoinRecent = 0;

 private:
  Routine TakeRemotePercents();
  int PercentOrNothing(int type) const;

  // By TipBoxType.
  std::vector<int> percents_{1, 5, 15, 30};
};
