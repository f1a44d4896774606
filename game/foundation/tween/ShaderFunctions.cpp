/*
 * Animates or directly sets named material properties, and a sprite's own colour. The Change
 * methods start a routine on this component, while the Transition methods return that routine for
 * a caller to await. Colour, float and offset tweens share one template that takes the getter and
 * setter as member pointers.
 */
#include "game/foundation/tween/ShaderFunctions.h"

#include "game/foundation/tween/Tween.h"

void ShaderFunctions::OnCreate() {
  if (!spriteRenderer) spriteRenderer = Object()->Get<SpriteRenderer>();
}

// The key and options are taken by value, because the coroutine goes on after the caller's
// references may have ended.
template <class Value>
Routine ShaderFunctions::Transition(Value (Material::*get)(std::string_view) const,
                                    void (Material::*set)(std::string_view, Value), Value to, std::string shaderKey,
                                    ShaderTween how) {
  // Chosen before the wait, so assigning spriteRenderer during the delay does not redirect this
  // tween.
  const auto target = TargetOf(how);
  if (!target) co_return;
  co_await Seconds(how.delay.value_or(defaultDelay));
  // Read after the delay, so changes made during the wait count as the start.
  const Value from = (target->material.*get)(shaderKey);
  co_await Tween(how.time.value_or(defaultTime), how.curve.value_or(defaultCurve),
                 [&](float factor) { (target->material.*set)(shaderKey, Lerp(from, to, factor)); });
}

Routine ShaderFunctions::ColorTransition(Color newColor, const std::string& shaderKey, const ShaderTween& how) {
  return Transition(&Material::GetColor, &Material::SetColor, newColor, shaderKey, how);
}

Routine ShaderFunctions::FloatTransition(float newFloat, const std::string& shaderKey, const ShaderTween& how) {
  return Transition(&Material::GetFloat, &Material::SetFloat, newFloat, shaderKey, how);
}

Routine ShaderFunctions::OffsetTransition(Vec2 newOffset, const std::string& shaderKey, const ShaderTween& how) {
  return Transition(&Material::GetOffset, &Material::SetOffset, newOffset, shaderKey, how);
}

// Target, time and curve are settled at the call; only the start colour is read after the delay.
Routine ShaderFunctions::SpriteColorTransition(Color newColor, const ShaderTween& how) {
  return Later(how.delay.value_or(defaultDelay),
               TweenField(TargetOf(how), &Drawable::color, newColor, how.time.value_or(defaultTime),
                          how.curve.value_or(defaultCurve)));
}

void ShaderFunctions::ChangeColor(Color newColor, const std::string& shaderKey, const ShaderTween& how) {
  StartRoutine(ColorTransition(newColor, shaderKey, how));
}

void ShaderFunctions::ChangeOpacity(float newOpacity, const std::string& shaderKey, const ShaderTween& how) {
  if (const auto target = TargetOf(how)) {
    // The end colour is fixed here but the start is read after the delay, so a hue set in between
    // is blended back.
    ChangeColor(target->material.GetColor(shaderKey).WithAlpha(newOpacity), shaderKey, how);
  }
}

void ShaderFunctions::ChangeFloat(float newFloat, const std::string& shaderKey, const ShaderTween& how) {
  StartRoutine(FloatTransition(newFloat, shaderKey, how));
}

void ShaderFunctions::ChangeOffset(Vec2 newOffset, const std::string& shaderKey, const ShaderTween& how) {
  StartRoutine(OffsetTransition(newOffset, shaderKey, how));
}

void ShaderFunctions::ChangeSpriteOpacity(float newOpacity, const ShaderTween& how) {
  if (const auto target = TargetOf(how)) {
    // This fades the sprite's colour field and leaves the material's properties alone.
    StartRoutine(SpriteColorTransition(target->color.WithAlpha(newOpacity), how));
  }
}

// A running tween on the same key is not stopped and overwrites this value at its next step.
void ShaderFunctions::ChangeColorInstant(Color newColor, const std::string& shaderKey) {
  if (spriteRenderer) spriteRenderer->material.SetColor(shaderKey, newColor);
}

void ShaderFunctions::ChangeOpacityInstant(float newOpacity, const std::string& shaderKey) {
  ChangeOpacityInstant(spriteRenderer, newOpacity, shaderKey);
}

void ShaderFunctions::ChangeOpacityInstant(const Ref<SpriteRenderer>& targetRenderer, float newOpacity,
                                           const std::string& shaderKey) {
  if (!targetRenderer) return;
  // Bound by reference so that the new colour reaches the renderer's material.
  Material& material = targetRenderer->material;
  material.SetColor(shaderKey, material.GetColor(shaderKey).WithAlpha(newOpacity));
}

void ShaderFunctions::ChangeFloatInstant(float newFloat, const std::string& shaderKey) {
  if (spriteRenderer) spriteRenderer->material.SetFloat(shaderKey, newFloat);
}

void ShaderFunctions::ChangeOffsetInstant(Vec2 newOffset, const std::string& shaderKey) {
  if (spriteRenderer) spriteRenderer->material.SetOffset(shaderKey, newOffset);
}
