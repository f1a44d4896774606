/*
 * Lets a screen bring its controls in line with the settings in one call.
 * SettingsManager::Instance must exist by then, as each control reads its state from it.
 */
#pragma once

#include <vector>

#include "game/playerdata/settings/SettingsButtonController.h"
#include "game/playerdata/settings/SettingsSliderController.h"

// The controls of a settings screen.
struct SettingsControls {
  void PrepareControls() const {
    for (const auto& button : settingsButtonControllerList) button->Prepare();
    for (const auto& slider : settingsSliderControllerList) slider->Prepare();
  }

  std::vector<Ref<SettingsButtonController>> settingsButtonControllerList;
  std::vector<Ref<SettingsSliderController>> settingsSliderControllerList;
};
