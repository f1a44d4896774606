/*
 * Gives a drawable its own material component, whose tint lives in the renderer's colour; Blend
 * gets, blends and sets it at every step.
 */
#include "game/foundation/tween/MaterialInstance.h"

#include "game/foundation/tween/Tween.h"

Ref<MaterialInstance> MaterialInstance::Of(const Ref<Drawable>& renderer) {
  const auto own = renderer->Object()->Get<MaterialInstance>();
  return own ? own : renderer->Object()->Add<MaterialInstance>(renderer);
}

Material MaterialInstance::Get() const {
  // The tint inside properties_ may be stale, because ColorAt writes the renderer's colour
  // directly.
  Material material = properties_;
  material.tint = renderer_->color;
  return material;
}

void MaterialInstance::Set(Material material) {
  renderer_->color = material.tint;
  properties_ = std::move(material);
}

Routine MaterialInstance::Blend(Ref<Drawable> renderer, Material to, float time, Curve curve) {
  const auto own = Of(renderer);
  co_await Tween(time, std::move(curve), [&](float factor) {
    Material material = own->Get();
    material.BlendTowards(to, factor);
    own->Set(std::move(material));
  });
}
