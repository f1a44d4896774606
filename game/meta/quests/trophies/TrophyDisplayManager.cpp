/*
 * Refills the rows on request and, while enabled, on each trophy update event. Filling is a
 * routine, since the trophies may still be loading when it is asked for.
 */
#include "game/meta/quests/trophies/TrophyDisplayManager.h"

#include "game/foundation/events/VaskEventManager.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/trophies/TrophyDisplayController.h"

void TrophyDisplayManager::OnEnable() {
  VaskEventManager::StartListening(events::kTrophyDisplayUpdate, this, &TrophyDisplayManager::PopulateTrophies);
}

void TrophyDisplayManager::OnDisable() {
  VaskEventManager::StopListening(events::kTrophyDisplayUpdate, this, &TrophyDisplayManager::PopulateTrophies);
}

Routine TrophyDisplayManager::PopulateWhenReady() {
  co_await Until(QuestManager::IsReady);
  const auto& trophies = QuestManager::Instance->CurrentAchievements;
  // With five rows and three trophies, the last two rows are hidden.
  for (size_t i = 0; i < trophyDisplayList.size(); ++i) {
    trophyDisplayList[i]->SetDisplay(i < trophies.size());
    if (i < trophies.size()) trophyDisplayList[i]->Prepare(*trophies[i]);
  }
}
