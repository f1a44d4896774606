#pragma once

#include <vector>

#include "game/level/popups/LevelTitledPopup.h"

class LevelTargetInfoController;

// The main menu's popup between choosing a level and playing it: its goals, and the supports to take along.
class LevelPopupPanel : public LevelTitledPopup {
 public:
  std::vector<Ref<LevelTargetInfoController>> levelTargetInfoControllerList;

  ::PanelPopupType PanelPopupType() const override { return PanelPopupType::LevelSelect; }
  void Open() override;
  void SetLevelInfos() const;
  void LoadLevelTargets() const;
  void OnClick_PlayButton();
};
