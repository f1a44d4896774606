#pragma once

#include "engine/ui/Image.h"

// One light on the wheel's rim.
class LuckySpinLightDisplayController : public Component {
 public:
  void SetActive(bool isLit) const { glowImage->SetEnabled(isLit); }

  Ref<Image> glowImage;
};
