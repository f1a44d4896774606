#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "game/foundation/panels/PanelPopupController.h"
#include "game/level/data/LevelHolder.h"

// The base of the popups that carry the selected level's title and number.
class LevelTitledPopup : public PanelPopupController {
 public:
  std::string loveLevelString = "Level_LoveTitle", normalLevelString = "Level_Title";
  Ref<Label> levelNameStringEvent, levelText;

 protected:
  void ShowTitle() const {
    const LevelHolder& choice = LevelHolder::Get();
    levelNameStringEvent->SetKey(choice.IsValentinesLevel() ? loveLevelString : normalLevelString);
    levelText->SetNumber(choice.SelectedLevel);
  }
};
