#include "game/playerdata/cloud/FirstRunGains.h"

#include <algorithm>
#include <optional>

#include "game/foundation/util/MyTimer.h"
#include "game/meta/quests/QuestManager.h"
#include "game/playerdata/SaturatedSum.h"

namespace {

// A counter spent below its start adds nothing and takes nothing.
void AddGain(int& count, int reached, int start, int most = INT32_MAX) {
  const int64_t gain = int64_t{reached} - start;
  if (gain > 0) count = std::max(count, std::min(most, SaturatedSum(count, gain)));
}

void AddGains(std::vector<int>& counts, const std::vector<int>& reached, const std::vector<int>& start) {
  if (counts.size() < reached.size()) counts.resize(reached.size());
  for (size_t kind = 0; kind < reached.size(); ++kind) {
    AddGain(counts[kind], reached[kind], kind < start.size() ? start[kind] : 0);
  }
}

// None for a text that holds no timer, as an empty one does.
std::optional<MyTimer> TimerOf(const std::string& timerText) {
  MyTimer timer;
  if (timerText.empty() || !timer.Load(timerText)) return std::nullopt;
  return timer;
}

// Zero for a timer that has run out, and for a text that holds none.
TimeSpan Remaining(const std::string& timerText) {
  const std::optional<MyTimer> timer = TimerOf(timerText);
  return timer ? std::max(timer->RemainTime(), TimeSpan::zero()) : TimeSpan::zero();
}

// The quest runs through a cycle: a later place in it is ahead, and so is more done on the same quest.
int PlaceInCycle(int questID) {
  if (!QuestManager::Instance) return -1;
  const std::vector<QuestData>& cycle = QuestManager::Instance->listQuestData;
  const auto place = std::ranges::find(cycle, questID, &QuestData::questID);
  return place == cycle.end() ? -1 : static_cast<int>(place - cycle.begin());
}

std::vector<int> QuestStanding(const std::vector<int>& quest) {
  if (quest.size() < 2) return {};
  return {PlaceInCycle(quest[0]), quest[1]};
}

}  // namespace

void FirstRunGains::AddTo(UserFirebaseDatabase& stored, const UserFirebaseDatabase& firstRun,
                          const UserFirebaseDatabase& start) {
  AddGain(stored.coin, firstRun.coin, start.coin);
  // Hearts start at their cap, so a first run is never ahead on them: the cloud's count and refill clock stand.
  AddGain(stored.heart, firstRun.heart, start.heart, UserFirebaseDatabase::kMostHearts);
  AddGains(stored.powerUpAmounts, firstRun.powerUpAmounts, start.powerUpAmounts);
  AddGains(stored.supportAmounts, firstRun.supportAmounts, start.supportAmounts);
  // A fresh record holds no timer, so all the time that the run holds was given in it.
  AddTime(stored.infiniteHeartTimeInfo, firstRun.infiniteHeartTimeInfo);
  AddBoxes(stored.freeTipBox, firstRun.freeTipBox);
  KeepLaterEnd(stored.spin, firstRun.spin);
  KeepQuestAhead(stored.quest, firstRun.quest);
  KeepTrophiesAhead(stored.achievements, firstRun.achievements);
}

void FirstRunGains::AddTime(std::string& timerText, const std::string& added) {
  const std::optional<MyTimer> stretch = TimerOf(added);
  if (!stretch || stretch->ProcessTime() <= TimeSpan::zero()) return;
  std::optional<MyTimer> timer = TimerOf(timerText);
  if (timer && timer->ProcessTime() > TimeSpan::zero() && timer->FinishDate() >= stretch->StartDate()) {
    timer->Add(stretch->ProcessTime());
  } else {
    timer = stretch;
  }
  timerText = timer->GetSaveData();
}

void FirstRunGains::TakeTime(std::string& timerText, const std::string& added) {
  const std::optional<MyTimer> stretch = TimerOf(added);
  std::optional<MyTimer> timer = TimerOf(timerText);
  if (!stretch || !timer) return;
  timer->Add(-std::min(stretch->ProcessTime(), timer->ProcessTime()));
  timerText = timer->GetSaveData();
}

std::optional<std::string> FirstRunGains::TimeAdded(const std::string& before, const std::string& after) {
  const std::optional<MyTimer> is = TimerOf(after);
  if (!is || is->ProcessTime() <= TimeSpan::zero() || before == after) return std::nullopt;
  const std::optional<MyTimer> was = TimerOf(before);
  if (!was || was->StartDate() != is->StartDate()) return is->GetSaveData();  // one of its own, all of it given
  const TimeSpan longer = is->ProcessTime() - was->ProcessTime();
  if (longer <= TimeSpan::zero()) return std::nullopt;
  MyTimer stretch;
  stretch.Active(was->FinishDate(), longer);
  return stretch.GetSaveData();
}

void FirstRunGains::AddBoxes(std::vector<FreeTipBoxInfo>& boxes, const std::vector<FreeTipBoxInfo>& added) {
  boxes.insert(boxes.end(), added.begin(), added.end());
  std::erase_if(boxes, [](const FreeTipBoxInfo& box) { return Remaining(box.time) <= TimeSpan::zero(); });
}

std::vector<FreeTipBoxInfo> FirstRunGains::BoxesAdded(const std::vector<FreeTipBoxInfo>& before,
                                                      const std::vector<FreeTipBoxInfo>& after) {
  std::vector<FreeTipBoxInfo> unmatched = before, added;
  for (const FreeTipBoxInfo& box : after) {
    const auto same = std::ranges::find(unmatched, box);
    if (same == unmatched.end()) {
      added.push_back(box);
    } else {
      unmatched.erase(same);
    }
  }
  return added;
}

void FirstRunGains::KeepLaterEnd(std::string& timerText, const std::string& other) {
  if (Remaining(other) > Remaining(timerText)) timerText = other;
}

void FirstRunGains::KeepQuestAhead(std::vector<int>& quest, const std::vector<int>& other) {
  if (QuestStanding(other) > QuestStanding(quest)) quest = other;
}

void FirstRunGains::KeepTrophiesAhead(std::vector<CapsuleList<int>>& trophies,
                                      const std::vector<CapsuleList<int>>& others) {
  for (const CapsuleList<int>& other : others) {
    if (other.data.size() < 3) continue;
    const auto same = std::ranges::find_if(
        trophies, [&](const auto& each) { return !each.data.empty() && each.data[0] == other.data[0]; });
    if (same == trophies.end()) {
      trophies.push_back(other);
    } else if (other.data > same->data) {
      *same = other;
    }
  }
}
