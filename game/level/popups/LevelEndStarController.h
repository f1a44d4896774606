#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"

// One star of the win popup, dark until it is lit.
class LevelEndStarController : public Component {
 public:
  Ref<Image> starImage;
  // Starts disabled; its one clip is the star's entrance.
  Ref<Animator> animator;

  void OnCreate() override { starImage->SetEnabled(false); }

  void Light() {
    animator->SetEnabled(true);
    animator->Play(animator->CurrentState());
    starImage->SetEnabled(true);
  }
};
