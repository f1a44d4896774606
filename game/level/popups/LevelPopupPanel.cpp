/*
 * Open fills in title and goals and prepares the supports before the base class opens the popup;
 * the play button closes it only if HeartGate::StartLevel returns true.
 */
#include "game/level/popups/LevelPopupPanel.h"

#include "game/level/targets/LevelTargetInfoController.h"
#include "game/meta/helpers/SupportSelectManager.h"
#include "game/meta/map/HeartGate.h"

void LevelPopupPanel::Open() {
  SetLevelInfos();
  SupportSelectManager::Instance->PrepareSupports();
  LevelTitledPopup::Open();
}

void LevelPopupPanel::SetLevelInfos() const {
  ShowTitle();
  LoadLevelTargets();
}

void LevelPopupPanel::LoadLevelTargets() const {
  for (int slot = 0; const auto& goal : levelTargetInfoControllerList) goal->Populate(slot++);
}

void LevelPopupPanel::OnClick_PlayButton() {
  if (HeartGate::StartLevel()) Close();
}
