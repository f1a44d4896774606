#pragma once

#include "game/foundation/panels/PanelManager.h"

// The coin balance, shown over the game scene's stores and offers, which open and close it with themselves.
class HeaderInGamePanel : public PanelPopupController {
 public:
  ::PanelPopupType PanelPopupType() const override { return PanelPopupType::HeaderInGame; }

  void OnClick_Buy() { PanelManager::Instance->OpenPopup(PanelPopupType::InGameStore); }
};
