#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/meta/store/LimitedTimeIAPOffer.h"
#include "game/playerdata/remote/RemoteValues.h"

// The tuning values. Each has its built-in default until the one fetch of the run has ended, and keeps it when the
// service's value cannot be used; so no list is ever shorter than its readers need, no number is negative or endless,
// and no amount of goods is below 1.
class RemoteManager : public Component {
 public:
  static inline Ref<RemoteManager> Instance;
  // The fetch has ended, well or not; "OnCompletedFetch" announces it.
  static bool IsReady() { return Instance && Instance->isReady_; }
  static bool IsUpToDateVersion() { return !Instance || Instance->isUpToDateVersion_; }

  void OnCreate() override { KeepFirstInstance(Instance); }
  void OnEnable() override;
  void OnDisable() override;

  // Each key with its present value as text.
  std::map<std::string, std::string> GetDefaults() const;

  int HeartFillMinutes = 10;
  int MaxHeart = 5;
  int MaxSandboxEventBlockVersion = 38;
  int LatestVersion = 40;
  Density AdDensity;
  AdPlace AdPlaces;
  DefaultAmounts DefaultAmountData;
  std::vector<UsableData> SupportData{{200, 3}, {400, 3}};            // the joker first, unlike SupportType
  std::vector<UsableData> PowerUpData{{250, 3}, {350, 3}, {450, 3}};  // by PowerUpType
  AdRewardValues AdRewardData;
  std::map<std::string, StaticIAPData> StaticConsumableIapData;  // by product id
  std::vector<int> TipBoxData{1, 5, 13, 30, 50};                 // percentages, by TipBoxType
  std::vector<LimitedTimeIAPOffer> LimitedTimeIapOffers;
  std::vector<int> PowerUpUnlockLevel{2, 7, 15};  // by PowerUpType
  ::SoftPriceValues SoftPriceValues;
  std::vector<::EventDates> EventDates{{"ValentinesDay2022", "2022/02/13 15:00:00", "2022/02/21 15:00:00"}};

 private:
  void OnCheckFinishFireBase();
  Routine Fetch();
  void ReadValues();

  bool isReady_ = false, isUpToDateVersion_ = true;
};
