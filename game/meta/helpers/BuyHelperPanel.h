#pragma once

#include "game/foundation/panels/PanelPopupController.h"

// The popup around BuyHelperDisplay.
class BuyHelperPanel : public PanelPopupController {
 public:
  ::PanelPopupType PanelPopupType() const override { return PanelPopupType::HelperBuyPopup; }
};
