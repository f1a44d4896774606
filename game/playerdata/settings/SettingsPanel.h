#pragma once

#include "game/foundation/panels/PanelController.h"
#include "game/playerdata/settings/SettingsControls.h"

class Label;

// The main menu's settings page.
class SettingsPanel : public PanelController, public SettingsControls {
 public:
  ::PanelType PanelType() const override { return PanelType::Settings; }

  void OnStart() override;

  void OnClick_PrivacyPolicy();
  // Copies the id, which is what support asks for.
  void OnClick_UserID();

  Ref<Label> userIdText;
};
