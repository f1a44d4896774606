#pragma once

#include "engine/scene/Component.h"

class Animator;
class Image;

// One star of the score bar. The chef applauds when it is gained, and shakes his head when it is lost again.
class StarController : public Component {
 public:
  Ref<Animator> animator;
  Ref<Image> fillImage;
  int starID = 0;
  bool isGained = false;

  void FillStar();
  void UnFillStar();
};
