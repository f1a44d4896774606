#pragma once

#include "engine/render/Canvas.h"

// A screen that shows while the canvas on its object is on. The object stays active, so a closed screen's routines
// and listeners go on. A screen that overrides OnCreate, Open or Close calls its base's too.
class CanvasScreen : public Component {
 public:
  virtual void Open() { myCanvas_->SetEnabled(true); }
  virtual void Close() { myCanvas_->SetEnabled(false); }
  bool IsOpen() const { return myCanvas_ && myCanvas_->IsEnabled(); }

  void OnCreate() override { myCanvas_ = Object()->Get<Canvas>(); }

 protected:
  Ref<Canvas> myCanvas_;
};
