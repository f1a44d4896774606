#pragma once

#include <optional>

#include "engine/render/Canvas.h"
#include "engine/render/Material.h"
#include "game/foundation/tween/Tween.h"

class Image;
class SpriteRenderer;

// Tweens for the colour of anything drawn, for materials, and for the alpha of a canvas group. They work like those of
// TransitionFunctions, but always act in a later frame, even without a delay.
class ColorFunctions : public Component {
 public:
  // Used wherever a curve is left out.
  Curve defaultCurve = Curve::Linear();

  void ChangeColor(Ref<Drawable> changeThis, Color toThis, float delay);
  void ColorTransition(Ref<Drawable> changeThis, Color toThis, float delay, float time,
                       std::optional<Curve> curve = {});
  // An image may vanish meanwhile: the tween then runs its time without it.
  void ColorTransition(Ref<Image> changeThis, Color toThis, float delay, float time, std::optional<Curve> curve = {});
  void ChangeMaterial(Ref<SpriteRenderer> changeThis, Material toThis, float delay);
  void MaterialTransition(Ref<SpriteRenderer> changeThis, Material toThis, float delay, float time, Curve curve);
  // Never passes the target, whatever the curve.
  void CanvasGroupAlpha(Ref<CanvasGroup> canvasGroup, float targetAlpha, float delay, float time, Curve curve);
  void CanvasGroupAlpha(Node canvasObject, float targetAlpha, float delay, float time, Curve curve);

  Routine _ChangeColor(Ref<Drawable> changeThis, Color toThis, float delay);
  Routine _ColorTransition(Ref<Drawable> changeThis, Color toThis, float delay, float time,
                           std::optional<Curve> curve = {});
  Routine _ColorTransition(Ref<Image> changeThis, Color toThis, float delay, float time,
                           std::optional<Curve> curve = {});
  Routine _ChangeMaterial(Ref<SpriteRenderer> changeThis, Material toThis, float delay);
  Routine _MaterialTransition(Ref<SpriteRenderer> changeThis, Material toThis, float delay, float time, Curve curve);
  Routine _CanvasGroupAlpha(Ref<CanvasGroup> canvasGroup, float targetAlpha, float delay, float time, Curve curve);
  Routine _CanvasGroupAlpha(Node canvasObject, float targetAlpha, float delay, float time, Curve curve);
};
