#include "game/playerdata/cloud/FirstRunGains.h"

#include <algorithm>

#include "game/foundation/util/MyTimer.h"
#include "game/meta/quests/QuestManager.h"
#include "game/playerdata/SaturatedSum.h"
#include "game/playerdata/remote/RemoteValues.h"

namespace {

// The record that a first run began with. It is made as the game starts, before the one fetch of remote values, so it
// holds the built-in default counts.
UserFirebaseDatabase FreshStart(int dataVersion) { return UserFirebaseDatabase::Fresh(dataVersion, DefaultAmounts{}); }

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

// Zero for a timer that has run out, and for a text that holds none.
TimeSpan Remaining(const std::string& timerText) {
  MyTimer timer;
  return !timerText.empty() && timer.Load(timerText) ? std::max(timer.RemainTime(), TimeSpan::zero())
                                                     : TimeSpan::zero();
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

void FirstRunGains::AddTo(UserFirebaseDatabase& stored, const UserFirebaseDatabase& firstRun) {
  const UserFirebaseDatabase start = FreshStart(firstRun.version);
  AddGain(stored.coin, firstRun.coin, start.coin);
  // Hearts start at their cap, so a first run is never ahead on them: the cloud's count and refill clock stand.
  AddGain(stored.heart, firstRun.heart, start.heart, UserFirebaseDatabase::kMostHearts);
  AddGains(stored.powerUpAmounts, firstRun.powerUpAmounts, start.powerUpAmounts);
  AddGains(stored.supportAmounts, firstRun.supportAmounts, start.supportAmounts);
  KeepLaterEnd(stored.infiniteHeartTimeInfo, firstRun.infiniteHeartTimeInfo);
  KeepLaterEnds(stored.freeTipBox, firstRun.freeTipBox);
  KeepQuestAhead(stored.quest, firstRun.quest);
  KeepTrophiesAhead(stored.achievements, firstRun.achievements);
}

void FirstRunGains::KeepLaterEnd(std::string& timerText, const std::string& other) {
  if (Remaining(other) > Remaining(timerText)) timerText = other;
}

void FirstRunGains::KeepLaterEnds(std::vector<FreeTipBoxInfo>& boxes, const std::vector<FreeTipBoxInfo>& others) {
  for (const FreeTipBoxInfo& other : others) {
    const auto same = std::ranges::find(boxes, other.type, &FreeTipBoxInfo::type);
    if (same != boxes.end()) {
      KeepLaterEnd(same->time, other.time);
    } else if (Remaining(other.time) > TimeSpan::zero()) {
      boxes.push_back(other);
    }
  }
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
