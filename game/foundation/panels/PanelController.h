#pragma once

#include "game/data/ScreenTypes.h"
#include "game/foundation/panels/CanvasScreen.h"

// The base of the full-screen panels.
class PanelController : public CanvasScreen {
 public:
  virtual ::PanelType PanelType() const = 0;
};
