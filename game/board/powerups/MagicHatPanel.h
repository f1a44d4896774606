#pragma once

#include "game/foundation/panels/PanelPopupController.h"

class Animator;

// The tray of magic cards that slides in under the board. Of an Open and a Close in quick succession, the last wins.
class MagicHatPanel : public PanelPopupController {
 public:
  Ref<Animator> myAnimator;
  Node closeButton;

  ::PanelPopupType PanelPopupType() const override { return PanelPopupType::MagicHat; }
  void Open() override;
  void Close() override;

 private:
  Routine WaitAnimation(bool isClosing);

  RoutineHandle wait_;
};
