#pragma once

#include "engine/audio/Audio.h"
#include "game/foundation/panels/PanelPopupController.h"

class Animator;

// A paper chart of the lands, which unrolls over the map and takes the view to the land that is picked.
class MinimapPopupPanel : public PanelPopupController {
 public:
  ::PanelPopupType PanelPopupType() const override { return PanelPopupType::Minimap; }
  void Open() override;
  void Close() override;
  // 0 is the home land and 1 the second; 2 is not charted yet and only closes the popup.
  void OnClick_Land(int landType);

  // With the states "Opening", its default, and "Closing".
  Ref<Animator> animator;
  AudioClip paperClip;

 private:
  Routine RollUp();
  Routine JumpTo(int level);

  RoutineHandle closing_;
};
