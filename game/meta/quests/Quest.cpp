/*
 * Turns reported progress into tiers and rewards for one quest or trophy. A report passes Counts,
 * then AddProgress puts it in the committed or the temporary counter; Save later moves the
 * temporary part over unit by unit. When the committed counter meets the threshold, ReachTier
 * advances the state, has QuestManager record it, pays and announces.
 */
#include "game/meta/quests/Quest.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/meta/quests/QuestManager.h"
#include "game/playerdata/goods/Inventory.h"
#include "game/playerdata/goods/Wallet.h"
#include "game/playerdata/save/DataManager.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace {

void Grant(const RewardData& reward, ItemType source) {
  switch (reward.rewardType) {
    case RewardType::Coin:
      Wallet::AddCoin(reward.value, source);
      return;
    // One kind is drawn for the whole reward, so a value of 3 adds three of the same power-up.
    case RewardType::PowerUp: {
      const auto powerUp = static_cast<PowerUpType>(Random::Range(0, EnumCount<PowerUpType>()));
      Inventory::PowerUpAmountAdd(powerUp, reward.value);
      AnalyticsManager::Instance->AddPowerup(powerUp, reward.value, source);
      return;
    }
    // Listed so that they return without a grant, while a value outside the enumeration goes on to
    // the throw below.
    case RewardType::TipBox:
    case RewardType::Heart:
    case RewardType::Passive:
      return;
  }
  ThrowOutOfRange("rewardType", reward.rewardType);
}

}  // namespace

// A quest with source Any takes reports from every source; one with source Player ignores a report
// marked Any. The logic has to match exactly.
bool Quest::Counts(ProgressKind kind, QuestSource from, QuestLogic how) const {
  return kind == type && (source == QuestSource::Any || source == from) && how == logic &&
         gameType == QuestGameType::Any;
}

void Quest::AddProgressToEligibleQuests(ProgressKind kind, int progress, QuestSource from, QuestLogic how,
                                        bool isTemporary) {
  if (Counts(kind, from, how)) AddProgress(progress, isTemporary);
}

void Quest::SetProgressToEligibleQuests(ProgressKind kind, int progress, QuestSource from, QuestLogic how) {
  if (Counts(kind, from, how)) SetProgress(progress);
}

void Quest::AddProgress(int progress, bool isTemporary) {
  // Has to come before the threshold is read: past the last tier CurrentNeededValue has no entry
  // and throws.
  if (IsCompleteAll()) return;
  (isTemporary ? currentTemporary : currentValue) += progress;
  onProgressChanged.Emit();
  if (currentValue >= CurrentNeededValue()) ReachTier();
}

// The tier and its reward are kept together or not at all, on the phone and in the cloud.
void Quest::ReachTier() {
  DataManager::Instance->SaveOnce([this] {
    // Taken before the state moves on, because Claim needs the index of the tier just reached.
    const int tier = TiersReached();
    state = static_cast<TrophyStateType>(tier + 1);
    // The surplus goes too: at 9 of 10, adding 5 reaches the tier and loses 4.
    currentValue = 0;
    // For a quest this already puts the next one in its place, so the lines below run on an object
    // that the manager and the registry have let go.
    QuestManager::Instance->RecordTier(*this);
    Claim(tier);
    onCompleted.Emit();
    VaskEventManager::TriggerEvent(events::kQuestCompleted, id);
    QuestManager::Save();
  });
}

void Quest::Claim(int index) const {
  const ItemType from = questDataType == QuestDataType::Quest ? ItemType::Quest : ItemType::Trophy;
  for (const RewardData& reward : rewards.at(index).listReward) Grant(reward, from);
}

int Quest::CoinsOfTier(int index) const {
  int coins = 0;
  for (const RewardData& reward : rewards.at(index).listReward) {
    if (reward.rewardType == RewardType::Coin) coins += reward.value;
  }
  return coins;
}

int Quest::Save() {
  // Emptied before the units are added, so that a save made on reaching a tier doesn't find the
  // same progress still waiting.
  const int amount = std::exchange(currentTemporary, 0);
  AddOneByOne(amount);
  return amount;
}

void Quest::TEST_COMPLETED() { AddOneByOne(neededValues.front()); }

// Single units carry the surplus into a trophy's next tier: at 9 of 10, five units reach the tier
// with the first and leave 4 towards the next. Units left after the last tier are ignored.
void Quest::AddOneByOne(int amount) {
  const auto keepAlive = shared_from_this();  // a completed quest is let go of while this loop still runs
  for (int i = 0; i < amount; ++i) AddProgress(1, false);
}
