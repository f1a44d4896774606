#pragma once

#include "engine/ui/Image.h"
#include "game/foundation/effects/PlayOrEnable.h"

// A tinted circle burst. Its animator starts disabled, so that nothing shows before the first one.
class MiniCircleEffect : public Component {
 public:
  Ref<Animator> animator;
  Ref<Image> image;

  void Populate(Color color) {
    image->color = color;
    PlayOrEnable(*animator, animator->CurrentState());
  }
};
