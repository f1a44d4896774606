/*
 * Lets a developer win the level or complete the current quest at once.
 */
#include "game/foundation/shell/TestManager.h"

#include "game/level/flow/GameManager.h"
#include "game/meta/quests/QuestDisplayManager.h"
#include "game/meta/quests/QuestManager.h"

void TestManager::TEST_END_LEVEL_WITH_SUCCESS() {
  // Set before EndLevel, so that the flag already holds when the level ends.
  TEST_WIN = true;
  GameManager::Instance->EndLevel();
}

void TestManager::TEST_COMPLETED_AND_UPDATE_DISPLAY() {
  if (const auto quest = QuestManager::Instance->CurrentQuest) quest->TEST_COMPLETED();
  if (QuestDisplayManager::Instance) QuestDisplayManager::Instance->Prepare();
}
