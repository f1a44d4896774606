#pragma once

#include "game/foundation/panels/PanelPopupController.h"

class Animator;
class ScrollView;

// The store that slides over any screen when the player is short of coins.
class InGameStorePanel : public PanelPopupController {
 public:
  ::PanelPopupType PanelPopupType() const override { return PanelPopupType::InGameStore; }
  void Open() override;
  void CloseWithAnim();

  Ref<ScrollView> scrollRect;
  // With the states "Opening" and "Closing".
  Ref<Animator> animator;

 private:
  RoutineHandle closing_;
};
