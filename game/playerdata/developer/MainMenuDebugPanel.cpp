/*
 * Handles the main menu's debug buttons by changing the player's record or quest directly. Score
 * changes go through SetLevelScores, which stores, saves and then lets the map catch up.
 */
#include "game/playerdata/developer/MainMenuDebugPanel.h"

#include "engine/scene/Scenes.h"
#include "game/meta/map/MapManager.h"
#include "game/meta/quests/QuestDisplayManager.h"
#include "game/meta/quests/QuestManager.h"
#include "game/playerdata/save/DataManager.h"

namespace {

constexpr size_t kLastLevel = 40;
constexpr int kUnlockScore = 999999;

// Replaces the whole score list, so callers must pass the scores they want to keep.
void SetLevelScores(std::vector<int> scores) {
  DataManager::Record().userLevelScore = std::move(scores);
  DataManager::Instance->Save();
  MapManager::Instance->CheckLevelUpdates();
}

}  // namespace

void MainMenuDebugPanel::OnClick_IntroMenu() { Scenes::Load("Intro"); }

void MainMenuDebugPanel::OnClick_DeleteSave() { DataManager::Instance->DeleteDataBase(); }

void MainMenuDebugPanel::OnClick_UnlockAllLevels() {
  std::vector<int> scores = DataManager::Record().userLevelScore;
  // Growing only appends, so scores already earned stay. With 3 scores, 37 entries of 999999
  // follow; a list longer than 40 keeps its length.
  scores.resize(std::max(scores.size(), kLastLevel), kUnlockScore);
  SetLevelScores(std::move(scores));
}

void MainMenuDebugPanel::OnClick_LockAllLevels() { SetLevelScores({0}); }

void MainMenuDebugPanel::OnClick_ChangeQuest() {
  // The new quest must exist before it is saved and before the map and quest display refresh.
  QuestManager::Instance->CreateNextQuest();
  QuestManager::Save();
  MapManager::Instance->CheckLevelUpdates();
  QuestDisplayManager::Instance->Prepare();
}
