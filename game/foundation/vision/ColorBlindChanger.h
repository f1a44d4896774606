#pragma once

#include "game/foundation/vision/CVDFilter.h"

class Label;

// The settings control that steps through the colour-vision filters.
class ColorBlindChanger : public Component {
 public:
  static inline Ref<ColorBlindChanger> Instance;

  Ref<CVDFilter> cvdFilter;
  Ref<Label> colorNameText;

  // The next filter. A filter needs post-processing, so this also ends energy save.
  void OnClick_ColorBlind();
  void SetVision(CVDFilter::ColorType colorType);

  void OnCreate() override { Instance = this; }
  void OnStart() override;
};
