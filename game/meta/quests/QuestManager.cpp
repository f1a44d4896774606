/*
 * Passes progress reports to the registered quests and decides what follows when one of them
 * reaches a tier. Reports enter through Progress or its shorthands and go to each Quest, which
 * calls back into RecordTier from ReachTier. A trophy is then queued to be shown, while a quest
 * gives way to the next in the table. CurrentQuest and CurrentAchievements share their objects
 * with QuestLookUp, so a change of quest has to update both sides.
 */
#include "game/meta/quests/QuestManager.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/scene/Scenes.h"
#include "game/data/ScreenTypes.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/meta/quests/QuestLookUp.h"
#include "game/playerdata/save/DataManager.h"
#include "game/services/analytics/AnalyticsManager.h"

void QuestManager::OnCreate() {
  // The tables are loaded by the instance that stays.
  if (!KeepFirstInstance(Instance)) return;
  listQuestData = LoadQuestTable(QuestDataType::Quest);
  listAchievementData = LoadQuestTable(QuestDataType::Achievement);
}

void QuestManager::Progress(ProgressKind kind, int amount, QuestLogic logic, QuestSource source, bool isTemporary) {
  // Walks a snapshot, so a quest that starts because of this report gets none of its progress.
  for (const auto& quest : QuestLookUp::GetGroups()) {
    quest->AddProgressToEligibleQuests(kind, amount, source, logic, isTemporary);
  }
  VaskEventManager::TriggerEvent(events::kTrophyDisplayUpdate);
}

void QuestManager::SetProgress(ProgressKind kind, int amount, QuestLogic logic, QuestSource source) {
  for (const auto& quest : QuestLookUp::GetGroups()) quest->SetProgressToEligibleQuests(kind, amount, source, logic);
}

void QuestManager::CountNow(ProgressKind kind) {
  Progress(kind, 1, QuestLogic::Active, QuestSource::Player, false);
  // Needed even though reaching a tier saves by itself, because most reports reach none.
  Save();
}

void QuestManager::CountInLevel(ProgressKind kind, int amount) {
  Progress(kind, amount, QuestLogic::Active, QuestSource::Player, true);
}

void QuestManager::CommitLevelProgress() {
  for (const auto& quest : QuestLookUp::GetGroups()) {
    const int committed = quest->Save();
    // The whole committed amount is kept, including units beyond the threshold. The quest bar
    // clears it unused if the quest was completed.
    if (quest->questDataType == QuestDataType::Quest) Instance->lastQuestProgressValue = committed;
  }
  Save();
}

// Runs after the quest has raised its state and before it pays the reward, so the record written
// here already holds the new tier.
void QuestManager::RecordTier(const Quest& quest) {
  if (quest.questDataType == QuestDataType::Achievement) {
    QueueTrophy(quest);
  } else {
    ReplaceQuest(quest);
  }
  WriteRecord();
}

void QuestManager::QueueTrophy(const Quest& trophy) {
  const auto definition = std::ranges::find(listAchievementData, trophy.id, &QuestData::filterID);
  // Stores the position in the table, not the id.
  DataManager::User().waitingToShowTrophiesIndexList.push_back(
      static_cast<int>(definition - listAchievementData.begin()));
  // In other scenes no event is sent, and the index waits in the list.
  if (Scenes::ActiveName() == EnumName(SceneNames::MainMenu)) VaskEventManager::TriggerEvent(events::kCheckTrophyEarns);
  // The state is already raised, so one is taken off to name the tier just reached: after the
  // first tier, 1 becomes 0.
  AnalyticsManager::Instance->CompleteTrophy(trophy.id, static_cast<TrophyStateType>(trophy.TiersReached() - 1));
}

void QuestManager::ReplaceQuest(const Quest& completed) {
  AnalyticsManager::Instance->CompleteQuest(completed.id);
  questChangedFrom = completed.questID;
  CurrentQuestCompleted = true;
  // Built from the definition alone, so it starts with no tier reached and its threshold can still
  // be read.
  LastQuest = std::make_shared<Quest>(completed.Definition());
  // Comes last, because it replaces CurrentQuest, which may be the very object that the parameter
  // refers to.
  CreateNextQuest();
}

void QuestManager::CreateNextQuest() {
  // Must come before the next quest is registered. In a table with one entry the next quest has
  // the same id, and the registry would throw.
  QuestLookUp::UnregisterGroup(CurrentQuest->id);
  // Wraps around: with 3 quests, index 2 is followed by 0.
  CreateQuest((CurrentQuestIndex + 1) % static_cast<int>(listQuestData.size()));
  WriteRecord();
}

void QuestManager::CreateInitialQuests() {
  CreateAchievement();
  Log::Info("Created => Achievements");
  CreateQuest(0);
  Save();
}

void QuestManager::CreateAchievement() {
  for (const QuestData& definition : listAchievementData) {
    // The manager's list and the registry hold the same object, so progress made through one shows
    // in the other.
    QuestLookUp::RegisterGroup(CurrentAchievements.emplace_back(std::make_shared<Quest>(definition)));
  }
}

// Makes the quest current without reporting a start; CreateQuest adds that report. An index
// outside the table throws.
void QuestManager::BeginQuest(int index) {
  CurrentQuestIndex = index;
  CurrentQuest = std::make_shared<Quest>(listQuestData.at(index));
  QuestLookUp::RegisterGroup(CurrentQuest);
}

void QuestManager::CreateQuest(int index) {
  BeginQuest(index);
  Log::Info("Created => Quest");
  AnalyticsManager::Instance->StartQuest(CurrentQuest->id);
}

void QuestManager::TEST_DEBUG_CURRENT_QUEST() const {
  Log::Info("QUEST\nID => {}\nid => {}\nprogress => {}/{}\n", CurrentQuest->id, CurrentQuest->questID,
            CurrentQuest->currentValue, CurrentQuest->neededValues.front());
}

void QuestManager::TEST_DEBUG_CURRENT_ACHIEVEMENTS() const {
  Log::Info("ACHIEVEMENTS");
  for (const auto& trophy : CurrentAchievements) {
    // A finished trophy has no next threshold, and asking for it would throw.
    const std::string progress = trophy->IsCompleteAll() ? ""
                                                         : fmt::format("progress => {}/{}\n", trophy->currentValue,
                                                                       trophy->CurrentNeededValue());
    Log::Info("ID => {}\nid => {}\nstate => {}\n{}", trophy->id, trophy->questID, EnumName(trophy->state), progress);
  }
}

// Takes the ordinary path of completion, so the reward is paid and the next quest begins.
void QuestManager::TEST_COMPLETE_CURRENT_QUEST() { CurrentQuest->TEST_COMPLETED(); }
