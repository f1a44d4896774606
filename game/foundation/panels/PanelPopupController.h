#pragma once

#include "game/data/ScreenTypes.h"
#include "game/foundation/panels/CanvasScreen.h"

// The base of the popups. Each names its type:
//
//   ::PanelPopupType PanelPopupType() const override { return PanelPopupType::Heart; }
class PanelPopupController : public CanvasScreen {
 public:
  virtual ::PanelPopupType PanelPopupType() const = 0;

  // Also reports the closing to analytics, for every popup but the chef's bubble.
  void Close() override;
};
