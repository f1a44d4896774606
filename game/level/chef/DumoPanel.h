#pragma once

#include "game/foundation/panels/PanelPopupController.h"

// The popup reserved for the chef.
class DumoPanel : public PanelPopupController {
 public:
  ::PanelPopupType PanelPopupType() const override { return PanelPopupType::Dumo; }
};
