#pragma once

#include "game/foundation/panels/PanelPopupController.h"
#include "game/playerdata/settings/SettingsControls.h"

// The settings inside a level. A running tutorial's highlights are hidden while it is open.
class SettingsPanelPopup : public PanelPopupController, public SettingsControls {
 public:
  ::PanelPopupType PanelPopupType() const override { return PanelPopupType::Settings; }

  void OnStart() override { PrepareControls(); }
  void Open() override;
  void Close() override;

  // Gives way to the question whether to leave the level.
  void OnClick_Quit();
};
