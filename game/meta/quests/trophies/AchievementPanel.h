/*
 * Fills the trophy rows once at the start; later updates reach them through the display manager's
 * event, not this panel.
 */
#pragma once

#include "game/foundation/panels/PanelController.h"
#include "game/meta/quests/trophies/TrophyDisplayManager.h"

// The trophies page of the main menu.
class AchievementPanel : public PanelController {
 public:
  ::PanelType PanelType() const override { return PanelType::Achievement; }
  void OnStart() override { trophyDisplayManager->PopulateTrophies(); }

  Ref<TrophyDisplayManager> trophyDisplayManager;
};
