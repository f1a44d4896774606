#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "game/meta/quests/QuestData.h"

// The live progress of one quest or trophy. Reaching a tier pays its rewards at once.
class Quest : public QuestData, public std::enable_shared_from_this<Quest> {
 public:
  // Also makes a fresh copy of another quest: `Quest(quest.Definition())`.
  explicit Quest(const QuestData& data) : QuestData(data), id(data.filterID) {}

  const QuestData& Definition() const { return *this; }
  int TiersReached() const { return static_cast<int>(state); }
  bool IsCompleteAll() const { return TiersReached() >= std::ssize(neededValues); }
  int CurrentNeededValue() const { return neededValues.at(TiersReached()); }
  float Percentage() const { return static_cast<float>(currentValue) / static_cast<float>(CurrentNeededValue()); }
  int CoinsOfTier(int index) const;
  Sprite GetIcon() const { return icon; }
  Color GetIconColor() const { return iconColor; }

  // One call reaches at most one tier, and drops what is left over.
  void AddProgress(int progress, bool isTemporary);
  void SetProgress(int progress) { currentValue = progress; }
  void AddProgressToEligibleQuests(ProgressKind kind, int progress, QuestSource from, QuestLogic how, bool isTemporary);
  void SetProgressToEligibleQuests(ProgressKind kind, int progress, QuestSource from, QuestLogic how);
  // Commits the temporary progress, one unit at a time, and answers how much that was.
  int Save();
  // Grants the rewards of a tier.
  void Claim(int index) const;

  void TEST_COMPLETED();

  std::string id;
  // The tier reached, and so the index of the next threshold and of the next reward.
  TrophyStateType state = TrophyStateType::Lock;
  int currentValue = 0;
  // Made inside a level. It waits in memory for the next win.
  int currentTemporary = 0;
  Signal<> onProgressChanged, onCompleted;

 private:
  bool Counts(ProgressKind kind, QuestSource from, QuestLogic how) const;
  void ReachTier();
  void AddOneByOne(int amount);
};
