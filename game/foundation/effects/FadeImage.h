#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

class Image;

namespace App::Helpers {

// Fades its object's image in or out when it is first shown, over half of `timeAnimation`.
class FadeImage : public Component {
 public:
  enum class Fade { FadeIn, FadeOut };

  Fade fadeOption = Fade::FadeIn;
  float timeAnimation = 0.2f;
  Curve animationCurve{{0, 0, 0, 2}, {1, 1, 0, 0}};

  Routine _Fade(Ref<Image> image, Color targetColor, float delay, float time, Curve curve);

  void OnStart() override;
  void OnDisable() override { StopAllRoutines(); }
};

}  // namespace App::Helpers
