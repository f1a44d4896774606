#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

// A picture in the world, measured in cells and placed by the sprite's pivot. It also serves as a "mesh".
class SpriteRenderer : public Drawable {
 public:
  explicit SpriteRenderer(Sprite picture = {}, int order = 0) {
    sprite = picture;
    sortingOrder = order;
  }

  Material material;
  // Zero means the sprite's own size. Any other is filled by nine-slicing, or by repeating when `tiled`.
  Vec2 size{0};
  bool tiled = false;

  void Draw(Painter& painter) const override;

 private:
  Rect LocalBounds() const;
};

// Draws nothing itself: the opaque part of its sprite is the mask that a drawable's `maskInteraction` speaks of.
class SpriteMask final : public SpriteRenderer {
 public:
  using SpriteRenderer::SpriteRenderer;
};
