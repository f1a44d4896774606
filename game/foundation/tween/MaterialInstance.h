#pragma once

#include "engine/animation/Curve.h"
#include "engine/render/Drawable.h"
#include "game/foundation/tween/Material.h"

// One drawable's own copy of a material. Its tint, also reached as the colour property kTint, is the drawable's colour.
class MaterialInstance : public Component {
 public:
  static constexpr char kTint[] = "tint";

  // Made at first use, on the drawable's object.
  static Ref<MaterialInstance> Of(const Ref<Drawable>& renderer);

  // Each step starts from the result of the one before.
  static Routine Blend(Ref<Drawable> renderer, Material to, float time, Curve curve);

  explicit MaterialInstance(Ref<Drawable> renderer) : renderer_(std::move(renderer)) {}

  Material Get() const;
  void Set(Material material);

  Color& ColorAt(const std::string& key) { return key == kTint ? renderer_->color : properties_.colors[key]; }
  float& FloatAt(const std::string& key) { return properties_.floats[key]; }
  Vec2& OffsetAt(const std::string& key) { return properties_.offsets[key]; }

 private:
  Ref<Drawable> renderer_;
  Material properties_;
};
