/*
 * Runs the player's hearts on top of the saved record. StartUp waits for the database, loads count
 * and clock, charges for a level that was quit, then starts the refill routine. That routine turns
 * elapsed periods into hearts once a second and ends when the count is full, so SpendHeart starts
 * it again. Infinite time is stored separately as text in the same record.
 */
#include "game/playerdata/hearts/HeartManager.h"

#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/playerdata/SaturatedSum.h"
#include "game/playerdata/cloud/FirebaseDatabaseManager.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/playerdata/save/DataManager.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace {

// Outside the main menu the count still changes, but these events are not sent.
void AnnounceInMenu(std::string_view eventName) {
  if (Scenes::ActiveName() == "MainMenu") VaskEventManager::TriggerEvent(eventName);
}

}  // namespace

void HeartManager::OnStart() { StartRoutine(StartUp()); }

Routine HeartManager::StartUp() {
  co_await Until(
      [] { return FirebaseDatabaseManager::Instance && FirebaseDatabaseManager::Instance->IsCompletedLoad; });
  // Must be set before the refill starts, because the elapsed time is divided by this period.
  fillMinutes_ = RemoteManager::Instance->HeartFillMinutes;
  Load();

  if (Prefs::GetInt(PlayerPrefKey::QUIT_WHILE_PLAYING) > 0) {
    Log::Info("Player quit the game while playing level");
    // Cleared before the heart is taken, so that one abandoned level is charged once.
    Prefs::SetInt(PlayerPrefKey::QUIT_WHILE_PLAYING, 0);
    SpendHeart();
  }
  BeginRefill();
  isReady_ = true;
}

void HeartManager::Load() {
  const UserFirebaseDatabase& record = DataManager::Record();
  // Goes through the setter, so a stored count outside 0 to MAXHeart is brought into range.
  SetCurrentHeart(record.heart);
  timer_.Load(record.nextHeartTimeInfo);
  InfiniteHeart();  // reports a text that holds no timer once, at start
  // A clock that had to be restarted is stored, or every start of the game would restart it again.
  if (!IsMax() && timer_.GetSaveData() != record.nextHeartTimeInfo) Save();
}

// The count and the clock go to the file in one step, so that no kill can pay out the same period twice.
void HeartManager::Save() const {
  std::string& storedClock = DataManager::Record().nextHeartTimeInfo;
  storedClock = timer_.GetSaveData();
  DataManager::Instance->Save();
}

int HeartManager::CurrentHeart() const { return DataManager::Record().heart; }

void HeartManager::SetCurrentHeart(int value) { DataManager::Record().heart = std::clamp(value, 0, MAXHeart); }

void HeartManager::SpendHeart() {
  // From a full count the wait starts now. Otherwise the old start date would pay out periods that
  // passed while nothing was missing. Below full, the running period goes on untouched.
  if (IsMax()) timer_.MyReset();
  SetCurrentHeart(CurrentHeart() - 1);
  AnalyticsManager::Instance->SubtractHeart();
  Save();
  AnnounceInMenu(events::kHeaderHeartAmount);
  // The routine ends at a full count, so it has to be started again here.
  BeginRefill();
}

void HeartManager::IncreaseHeartAmount(int amount, ItemType source) {
  if (IsMax()) return;
  // The setter caps the sum: one heart below the maximum, an amount of 3 adds one, though
  // analytics gets the 3.
  SetCurrentHeart(SaturatedSum(CurrentHeart(), amount));
  AnalyticsManager::Instance->AddHeart(amount, source);
  Save();
  AnnounceInMenu(events::kHeaderHeartAmount);
}

void HeartManager::FillAllHearts() { IncreaseHeartAmount(MAXHeart - CurrentHeart(), ItemType::Coin); }

const MyTimer& HeartManager::InfiniteHeart() const {
  const std::string& stored = DataManager::Record().infiniteHeartTimeInfo;
  if (stored != infiniteHeartText_) {
    // Remembered before parsing, so a text that cannot be read is tried once and not on each call.
    infiniteHeartText_ = stored;
    // A fresh timer keeps nothing of the former period when the new text is empty.
    infiniteHeartTimer_ = MyTimer();
    if (!stored.empty()) infiniteHeartTimer_.Load(stored);
  }
  return infiniteHeartTimer_;
}

void HeartManager::UnlockInfiniteHeart(TimeSpan timeSpan) {
  // Works on a copy. The cached timer follows by itself, because the changed text in the record
  // makes InfiniteHeart read it again.
  MyTimer timer = InfiniteHeart();
  if (timer.IsActive()) {
    timer.Add(timeSpan);
  } else {
    timer.ActiveFromNextSecond(timeSpan);
  }
  DataManager::Record().infiniteHeartTimeInfo = timer.GetSaveData();
  DataManager::Instance->Save();
  // Sent in any scene, unlike the other heart events here.
  VaskEventManager::TriggerEvent(events::kHeaderHeartAmount);
}

void HeartManager::BeginRefill() {
  // Stopping the earlier routine keeps a single refill loop running.
  refill_.Stop();
  refill_ = StartRoutine(RestoreHeart());
}

Routine HeartManager::RestoreHeart() {
  // The body runs at least once, so the header is refreshed even when the hearts are already full.
  do {
    TimeCheck();
    AnnounceInMenu(events::kHeaderHeartAmount);
    AnnounceInMenu(events::kHeartPopupCounter);
    co_await RealSeconds(1);
  } while (!IsMax());
}

void HeartManager::TimeCheck() {
  // Whole periods only: with 10 minutes per heart, 25 minutes give 2.
  const int gained = timer_.GetEarnAmount(PerTime());
  if (IsMax() || gained <= 0) return;
  // The clock moves before the hearts are added, because IncreaseHeartAmount saves and both must
  // reach the file together.
  timer_.MyReset(PerTime());
  IncreaseHeartAmount(gained, ItemType::Time);
}

std::string HeartManager::GetRestoreHeartTimeString() const {
  // A period can run out between two checks. A clock set back leaves more than a period to wait, hours included.
  return TimeText::Countdown(std::max(timer_.GetClosestEventRemain(PerTime()), TimeSpan::zero()));
}

std::string HeartManager::ConvertTimeDisplay(int value) { return TimeText::TwoDigits(value); }

void HeartManager::TEST_ADD_INFINITE_HEART(int min) { UnlockInfiniteHeart(std::chrono::minutes(min)); }

void HeartManager::TEST_DEBUG_REMAIN_INFINITE_HEAR() const {
  Log::Info("{}",
            HasInfiniteHeart() ? TimeText::FormatDuration(InfiniteHeart().RemainTime()) : "THERE IS NO INFINITE HEART");
}
