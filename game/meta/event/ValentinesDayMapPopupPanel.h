#pragma once

#include "game/foundation/panels/PanelPopupController.h"

class ScrollView;

// The seasonal event's own map. It opens on the level that the player has reached there.
class ValentinesDayMapPopupPanel : public PanelPopupController {
 public:
  ::PanelPopupType PanelPopupType() const override { return PanelPopupType::ValentinesDayMap; }
  void Open() override;
  // Also turns the choice of level back to the main ones.
  void Close() override;

  Ref<ScrollView> scrollView;
  // Behind and over the button of the reached level.
  Node currentLevelLight, currentLevelMarker;

 private:
  void ShowReachedLevel() const;
};
