#pragma once

#include "game/foundation/panels/PanelController.h"

// The developer's shortcuts in the main menu.
class MainMenuDebugPanel : public PanelController {
 public:
  ::PanelType PanelType() const override { return PanelType::Debug; }

  void OnClick_DebugButton() { IsOpen() ? Close() : Open(); }
  void OnClick_IntroMenu();
  // The running game keeps its record in memory.
  void OnClick_DeleteSave();
  void OnClick_UnlockAllLevels();
  void OnClick_LockAllLevels();
  void OnClick_ChangeQuest();
};
