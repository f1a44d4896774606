#pragma once

#include <optional>
#include <string>

#include "engine/animation/Curve.h"
#include "engine/render/SpriteRenderer.h"

// Which material a ShaderFunctions tween changes, and when. What is left out comes from the component:
// `ChangeFloat(1, "glow")`, `ChangeFloat(1, "glow", {.targetRenderer = ice, .time = 0.5f})`.
struct ShaderTween {
  std::optional<Ref<SpriteRenderer>> targetRenderer;
  std::optional<float> delay, time;
  std::optional<Curve> curve;
};

// Tweens the named properties of a material, by default its own object's. A tween always acts in a later frame, and
// without a material nothing happens.
class ShaderFunctions : public Component {
 public:
  // The owner of the material. When left unset, it is the renderer of this object.
  Ref<SpriteRenderer> spriteRenderer;
  Curve defaultCurve = Curve::Linear();
  float defaultDelay = 0, defaultTime = 1;

  void ChangeColor(Color newColor, const std::string& shaderKey, const ShaderTween& how = {});
  // Ends on the colour that the property has now, at the new opacity.
  void ChangeOpacity(float newOpacity, const std::string& shaderKey, const ShaderTween& how = {});
  void ChangeFloat(float newFloat, const std::string& shaderKey, const ShaderTween& how = {});
  void ChangeOffset(Vec2 newOffset, const std::string& shaderKey, const ShaderTween& how = {});
  void ChangeSpriteOpacity(float newOpacity, const ShaderTween& how = {});

  void ChangeColorInstant(Color newColor, const std::string& shaderKey);
  void ChangeOpacityInstant(float newOpacity, const std::string& shaderKey);
  void ChangeOpacityInstant(const Ref<SpriteRenderer>& targetRenderer, float newOpacity, const std::string& shaderKey);
  void ChangeFloatInstant(float newFloat, const std::string& shaderKey);
  void ChangeOffsetInstant(Vec2 newOffset, const std::string& shaderKey);
  float GetFloat(const std::string& shaderKey) const { return spriteRenderer->material.GetFloat(shaderKey); }

  // The routines behind the tweens.
  Routine ColorTransition(Color newColor, const std::string& shaderKey, const ShaderTween& how = {});
  Routine FloatTransition(float newFloat, const std::string& shaderKey, const ShaderTween& how = {});
  Routine OffsetTransition(Vec2 newOffset, const std::string& shaderKey, const ShaderTween& how = {});
  Routine SpriteColorTransition(Color newColor, const ShaderTween& how = {});

  void OnCreate() override;

 private:
  Ref<SpriteRenderer> TargetOf(const ShaderTween& how) const { return how.targetRenderer.value_or(spriteRenderer); }
  template <class Value>
  Routine Transition(Value (Material::*get)(std::string_view) const, void (Material::*set)(std::string_view, Value),
                     Value to, std::string shaderKey, ShaderTween how);
};
