#pragma once

#include "game/foundation/panels/PanelController.h"

// Pays the seasonal event's reward, once, to a player who has won all its levels.
class EventFinishPanel : public PanelController {
 public:
  static constexpr int kRewardCoins = 250;

  ::PanelType PanelType() const override { return PanelType::EventFinish; }
  void OnClick_Collect();
};
