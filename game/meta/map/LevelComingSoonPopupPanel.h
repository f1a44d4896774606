#pragma once

#include "game/foundation/panels/PanelPopupController.h"

// Stands in for the level popup of a level that is on the map but cannot be played yet.
class LevelComingSoonPopupPanel : public PanelPopupController {
 public:
  ::PanelPopupType PanelPopupType() const override { return PanelPopupType::LevelComingSoon; }
};
