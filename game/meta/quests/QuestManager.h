#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/meta/quests/Quest.h"

// Owns the current quest, which runs through a cycle, and the trophies. It rebuilds them from the player's record at
// start, and is the one entry through which the rest of the game reports progress.
class QuestManager : public Component {
 public:
  static inline Ref<QuestManager> Instance;
  static bool IsReady() { return Instance && Instance->isReady_; }

  // Progress made inside a level is temporary: it counts once a level is won.
  static void Progress(ProgressKind kind, int amount, QuestLogic logic, QuestSource source, bool isTemporary);
  // Tests no tier and announces nothing.
  static void SetProgress(ProgressKind kind, int amount, QuestLogic logic, QuestSource source);
  // Writes the quest and the trophies to the player's record, the save file and the cloud.
  static void Save();

  // The three usual reports: a deed of the player that counts at once and is saved, deeds inside a level, and the win
  // that commits and saves those.
  static void CountNow(ProgressKind kind);
  static void CountInLevel(ProgressKind kind, int amount = 1);
  static void CommitLevelProgress();

  void OnCreate() override;
  void OnStart() override { StartRoutine(Load()); }

  void CreateNextQuest();
  void CreateInitialQuests();

  void TEST_DEBUG_CURRENT_QUEST() const;
  void TEST_DEBUG_CURRENT_ACHIEVEMENTS() const;
  void TEST_COMPLETE_CURRENT_QUEST();

  std::vector<QuestData> listQuestData, listAchievementData;
  std::shared_ptr<Quest> CurrentQuest;
  int CurrentQuestIndex = 0;
  // In the order of their definitions.
  std::vector<std::shared_ptr<Quest>> CurrentAchievements;

  // What the quest bar has not shown yet: the last win's step, and a completed quest.
  int lastQuestProgressValue = 0;
  bool CurrentQuestCompleted = false;
  std::shared_ptr<Quest> LastQuest;
  int questChangedFrom = 0;

 private:
  friend class Quest;

  void RecordTier(const Quest& quest);
  void QueueTrophy(const Quest& trophy);
  void ReplaceQuest(const Quest& completed);
  void WriteRecord() const;

  Routine Load();
  void RestoreTrophies();
  void RestoreQuest();
  void DropUnearnedTrophies() const;
  void CreateAchievement();
  void BeginQuest(int index);
  void CreateQuest(int index);

  bool isReady_ = false;
};
