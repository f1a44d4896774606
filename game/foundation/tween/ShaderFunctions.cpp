#include "game/foundation/tween/ShaderFunctions.h"

#include "game/foundation/tween/Tween.h"

namespace {

template <class Value>
Routine TweenProperty(std::function<Value&()> property, Value to, float time, Curve curve) {
  const Value from = property();
  co_await Tween(time, std::move(curve), [&](float factor) { property() = Lerp(from, to, factor); });
}

}  // namespace

void ShaderFunctions::OnCreate() {
  const auto own = Object()->Get<Drawable>();
  if (own && !material) material = MaterialInstance::Of(own);
  if (!spriteRenderer) spriteRenderer = own;
}

Ref<MaterialInstance> ShaderFunctions::MaterialOf(const ShaderTween& how) const {
  return how.targetRenderer ? MaterialInstance::Of(*how.targetRenderer) : how.targetMaterial.value_or(material);
}

template <class Value>
Routine ShaderFunctions::Transition(Value& (MaterialInstance::*property)(const std::string&), Value to,
                                    const std::string& shaderKey, const ShaderTween& how) {
  const auto target = MaterialOf(how);
  if (!target) return {};
  const auto reach = [target, property, shaderKey]() -> Value& { return ((*target).*property)(shaderKey); };
  return Later(how.delay.value_or(defaultDelay),
               TweenProperty<Value>(reach, to, how.time.value_or(defaultTime), how.curve.value_or(defaultCurve)));
}

Routine ShaderFunctions::ColorTransition(Color newColor, const std::string& shaderKey, const ShaderTween& how) {
  return Transition(&MaterialInstance::ColorAt, newColor, shaderKey, how);
}

Routine ShaderFunctions::FloatTransition(float newFloat, const std::string& shaderKey, const ShaderTween& how) {
  return Transition(&MaterialInstance::FloatAt, newFloat, shaderKey, how);
}

Routine ShaderFunctions::OffsetTransition(Vec2 newOffset, const std::string& shaderKey, const ShaderTween& how) {
  return Transition(&MaterialInstance::OffsetAt, newOffset, shaderKey, how);
}

Routine ShaderFunctions::SpriteColorTransition(Color newColor, const ShaderTween& how) {
  ShaderTween onSprite = how;
  onSprite.targetRenderer = how.targetRenderer.value_or(spriteRenderer);
  return ColorTransition(newColor, MaterialInstance::kTint, onSprite);
}

void ShaderFunctions::ChangeColor(Color newColor, const std::string& shaderKey, const ShaderTween& how) {
  StartRoutine(ColorTransition(newColor, shaderKey, how));
}

void ShaderFunctions::ChangeOpacity(float newOpacity, const std::string& shaderKey, const ShaderTween& how) {
  if (const auto target = MaterialOf(how))
    ChangeColor(target->ColorAt(shaderKey).WithAlpha(newOpacity), shaderKey, how);
}

void ShaderFunctions::ChangeFloat(float newFloat, const std::string& shaderKey, const ShaderTween& how) {
  StartRoutine(FloatTransition(newFloat, shaderKey, how));
}

void ShaderFunctions::ChangeOffset(Vec2 newOffset, const std::string& shaderKey, const ShaderTween& how) {
  StartRoutine(OffsetTransition(newOffset, shaderKey, how));
}

void ShaderFunctions::ChangeSpriteOpacity(float newOpacity, const ShaderTween& how) {
  if (const auto target = how.targetRenderer.value_or(spriteRenderer)) {
    StartRoutine(SpriteColorTransition(target->color.WithAlpha(newOpacity), how));
  }
}

void ShaderFunctions::ChangeColorInstant(Color newColor, const std::string& shaderKey) {
  if (material) material->ColorAt(shaderKey) = newColor;
}

void ShaderFunctions::ChangeOpacityInstant(float newOpacity, const std::string& shaderKey) {
  if (material) material->ColorAt(shaderKey).a = newOpacity;
}

void ShaderFunctions::ChangeOpacityInstant(const Ref<Drawable>& targetRenderer, float newOpacity,
                                           const std::string& shaderKey) {
  if (targetRenderer) MaterialInstance::Of(targetRenderer)->ColorAt(shaderKey).a = newOpacity;
}

void ShaderFunctions::ChangeFloatInstant(float newFloat, const std::string& shaderKey) {
  if (material) material->FloatAt(shaderKey) = newFloat;
}

void ShaderFunctions::ChangeOffsetInstant(Vec2 newOffset, const std::string& shaderKey) {
  if (material) material->OffsetAt(shaderKey) = newOffset;
}
