/*
 * Adds up the percentages of the owned and the running free tip boxes and turns a score into coins
 * with the sum. The free boxes live in the player's record as a saved time and a type number, and
 * are rebuilt from it on each query, so nothing here has to be told when one ends. The percentages
 * start as a built-in table, which the remote one replaces once it is ready.
 */
#include "game/meta/tipbox/TipBoxManager.h"

#include <algorithm>

#include "game/playerdata/SaturatedSum.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/playerdata/save/DataManager.h"

namespace {

std::optional<FreeTipBox> StillRunning(const FreeTipBoxInfo& stored) {
  FreeTipBox box{.Type = static_cast<TipBoxType>(stored.type)};
  // An entry whose time does not load counts as ended. The type is not checked here;
  // PercentOrNothing deals with a number outside the table.
  if (box.Timer.Load(stored.time) && box.Timer.IsActive()) return box;
  return std::nullopt;
}

}  // namespace

void TipBoxManager::OnStart() { StartRoutine(TakeRemotePercents()); }

Routine TipBoxManager::TakeRemotePercents() {
  co_await Until(RemoteManager::IsReady);
  // An empty remote table leaves the built-in percentages in force.
  if (const auto& remote = RemoteManager::Instance->TipBoxData; !remote.empty()) percents_ = remote;
}

std::vector<FreeTipBox> TipBoxManager::FreeTipBoxes() const {
  std::vector<FreeTipBox> running;
  for (const FreeTipBoxInfo& stored : DataManager::Record().freeTipBox) {
    if (const auto box = StillRunning(stored)) running.push_back(*box);
  }
  return running;
}

void TipBoxManager::UnlockFreeTipBox(TipBoxType type, TimeSpan duration) {
  MyTimer timer;
  timer.ActiveFromNextSecond(duration);
  std::vector<FreeTipBoxInfo>& stored = DataManager::Record().freeTipBox;
  stored.push_back({timer.GetSaveData(), static_cast<int>(type)});
  // Ended boxes leave the record here, when a new one is stored; the queries merely skip them.
  // Erasing before Save keeps them out of the saved record too.
  std::erase_if(stored, [](const FreeTipBoxInfo& each) { return !StillRunning(each); });
  DataManager::Instance->Save();
}

std::optional<FreeTipBox> TipBoxManager::GetFree() const {
  const std::vector<FreeTipBox> running = FreeTipBoxes();
  return running.empty() ? std::nullopt : std::optional(running.front());
}

int TipBoxManager::GetTotalPercentage() const {
  int sum = 0;
  // With the built-in table, owned types 0 and 1 and a running free box of type 2 give 1 + 5 + 15
  // = 21. Free boxes of the same type add up, as each entry counts.
  for (const int owned : DataManager::Record().ownedTipBox) sum = SaturatedSum(sum, PercentOrNothing(owned));
  for (const FreeTipBox& box : FreeTipBoxes()) sum = SaturatedSum(sum, PercentOrNothing(static_cast<int>(box.Type)));
  return sum;
}

int TipBoxManager::PercentOrNothing(int type) const {
  if (type >= 0 && type < std::ssize(percents_)) return percents_[type];
  Log::Error("Dont exist TipBoxType => {}", type);
  return 0;
}

int TipBoxManager::ConvertToCoin(int score) const {
  // Multiplied in 64 bits before the division, which rounds down: 250 points at 21% make 5250 /
  // 100 = 52 coins. 3 points make 0, raised to 1.
  return std::max(1, SaturatedSum(0, int64_t{score} * GetTotalPercentage() / 100));
}

void TipBoxManager::TEST_GET_BOOSTER(TipBoxType TEST_FREE_TYPE, int TEST_MIN_BOOSTER) {
  UnlockFreeTipBox(TEST_FREE_TYPE, std::chrono::minutes(TEST_MIN_BOOSTER));
}

void TipBoxManager::TEST_DEBUG_TOTAL_PERCENT() const { Log::Info("{}", GetTotalPercentage()); }
