#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/data/GoodsTypes.h"
#include "game/foundation/util/MyTimer.h"
#include "game/playerdata/hearts/HeartTimer.h"
#include "game/playerdata/record/UserFirebaseDatabase.h"

// The player's lives. One comes back with each refill period of real time, and for a granted while they may be
// infinite. Every change is saved and sent to the cloud.
class HeartManager : public Component {
 public:
  static constexpr int MAXHeart = UserFirebaseDatabase::kMostHearts;
  static inline Ref<HeartManager> Instance;

  void OnCreate() override { KeepFirstInstance(Instance, "HeartManager"); }
  void OnStart() override;

  int CurrentHeart() const;
  // Clamps and stores the count, and nothing else.
  void SetCurrentHeart(int value);
  bool IsMax() const { return CurrentHeart() >= MAXHeart; }
  bool HasInfiniteHeart() const { return InfiniteHeart().IsActive(); }
  // Whether a level may be started.
  bool HasHeart() const { return HasInfiniteHeart() || CurrentHeart() > 0; }
  // The hearts are counted from the loaded record, with those that came back meanwhile and the one taken for a level
  // that the game was closed in.
  bool IsReady() const { return isReady_; }
  TimeSpan PerTime() const { return std::chrono::minutes(fillMinutes_); }
  // As the record holds it, which the cloud's answer may have lengthened with another phone's time.
  const MyTimer& InfiniteHeart() const;

  // Takes a heart even while they are infinite.
  void SpendHeart();
  void IncreaseHeartAmount(int amount, ItemType source);
  void FillAllHearts();
  // Starts the period, or extends a running one.
  void UnlockInfiniteHeart(TimeSpan timeSpan);

  // The time to the next heart, as "mm:ss", or "hh:mm:ss" from an hour up.
  std::string GetRestoreHeartTimeString() const;
  static std::string ConvertTimeDisplay(int value);

  void TEST_ADD_INFINITE_HEART(int min);
  void TEST_DEBUG_REMAIN_INFINITE_HEAR() const;

 private:
  Routine StartUp();
  void BeginRefill();
  Routine RestoreHeart();
  void TimeCheck();
  void Save() const;
  void Load();

  int fillMinutes_ = 10;
  HeartTimer timer_;
  // Read again whenever the record's text differs from the one it was read from.
  mutable MyTimer infiniteHeartTimer_;
  mutable std::string infiniteHeartText_;
  RoutineHandle refill_;
  bool isReady_ = false;
};
