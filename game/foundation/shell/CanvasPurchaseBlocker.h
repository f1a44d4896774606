#pragma once

#include "game/foundation/panels/PanelController.h"

// Swallows every touch while a purchase or a restore runs. It lasts the whole run, so it is reached through Instance
// rather than through a scene's PanelManager.
class CanvasPurchaseBlocker : public PanelController {
 public:
  static inline Ref<CanvasPurchaseBlocker> Instance;

  ::PanelType PanelType() const override { return PanelType::CanvasBlocker; }

  void OnCreate() override {
    PanelController::OnCreate();
    KeepFirstInstance(Instance);
  }
};
