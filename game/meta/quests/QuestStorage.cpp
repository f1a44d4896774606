// How the quest and the trophies are kept in the player's record.

#include <algorithm>

#include "game/meta/quests/QuestLookUp.h"
#include "game/meta/quests/QuestManager.h"
#include "game/playerdata/cloud/FirebaseDatabaseManager.h"
#include "game/playerdata/save/DataManager.h"

namespace {

// A threshold may have been lowered since the value was stored; the next step then reaches the tier.
int ClampedValue(const Quest& quest, int stored) {
  return quest.IsCompleteAll() ? 0 : std::clamp(stored, 0, quest.CurrentNeededValue() - 1);
}

}  // namespace

void QuestManager::Save() {
  // Before the quests are loaded there is nothing to write, and the stored ones must not be lost.
  const bool isLoaded = Instance->CurrentQuest != nullptr;
  if (isLoaded) Instance->WriteRecord();
  DataManager::Instance->Save();
}

void QuestManager::WriteRecord() const {
  UserFirebaseDatabase& record = DataManager::Record();
  record.quest = {CurrentQuest->questID, CurrentQuest->currentValue};
  record.achievements.clear();
  for (const auto& trophy : CurrentAchievements) {
    record.achievements.push_back({{trophy->questID, trophy->TiersReached(), trophy->currentValue}});
  }
}

Routine QuestManager::Load() {
  co_await Until([] { return FirebaseDatabaseManager::Instance->IsCompletedLoad; });
  for (const QuestData& definition : listQuestData) {
    QuestLookUp::RegisterQuestSprite(definition.filterID, definition.icon);
  }
  // With only one of the two lists stored, starting over would pay the other's rewards again.
  if (DataManager::Record().achievements.empty() && DataManager::Record().quest.empty()) {
    Log::Info("Veritabanında Quest yok ve hafızaya alınmadı, gerekli ayarlar yapılacak");
    DataManager::Instance->ResetQuest();
    CreateInitialQuests();
  } else {
    RestoreTrophies();
    RestoreQuest();
  }
  DropUnearnedTrophies();
  isReady_ = true;
}

void QuestManager::RestoreTrophies() {
  CreateAchievement();
  const auto& stored = DataManager::Record().achievements;
  for (const auto& trophy : CurrentAchievements) {
    const auto entry = std::ranges::find_if(stored, [&](const auto& each) {
      const std::vector<int>& data = each.data;
      return data.size() >= 3 && data[0] == trophy->questID && data[1] >= 0 &&
             data[1] <= std::ssize(trophy->neededValues);
    });
    if (entry == stored.end()) continue;
    trophy->state = static_cast<TrophyStateType>(entry->data[1]);
    trophy->currentValue = ClampedValue(*trophy, entry->data[2]);
  }
}

void QuestManager::RestoreQuest() {
  const std::vector<int>& stored = DataManager::Record().quest;
  const auto definition =
      stored.size() < 2 ? listQuestData.end() : std::ranges::find(listQuestData, stored[0], &QuestData::questID);
  const bool isKnown = definition != listQuestData.end();
  BeginQuest(isKnown ? static_cast<int>(definition - listQuestData.begin()) : 0);
  if (isKnown) CurrentQuest->currentValue = ClampedValue(*CurrentQuest, stored[1]);
}

// The queue is kept on the phone alone, while the tiers may just have come from the cloud.
void QuestManager::DropUnearnedTrophies() const {
  std::vector<int>& queue = DataManager::User().waitingToShowTrophiesIndexList;
  for (int index : std::exchange(queue, {})) {
    if (index < 0 || index >= std::ssize(CurrentAchievements)) continue;
    if (std::ranges::count(queue, index) < CurrentAchievements[index]->TiersReached()) queue.push_back(index);
  }
}
