#pragma once

#include "game/foundation/panels/PanelPopupController.h"

class LuckySpinLightDisplay;

// The popup of the wheel. It opens only while the network can be reached.
class LuckySpinPanel : public PanelPopupController {
 public:
  ::PanelPopupType PanelPopupType() const override { return PanelPopupType::LuckySpin; }
  void Open() override;

  Ref<LuckySpinLightDisplay> luckySpinLightDisplay;
};
