/*
 * Draws the sprite around its pivot, tinted by the renderer's colour times the material's, as a
 * nine-slice or as repeated tiles.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite) return {};
  const Vec2 extent = size == Vec2(0) ? sprite->size / kPixelsPerUnit : size;
  // With size (2, 1) and pivot (0.5, 0) this runs from (-1, 0) to (1, 1).
  return {-sprite->pivot * extent, (1.0f - sprite->pivot) * extent};
}

void SpriteRenderer::Draw(Painter& painter) const {
  if (!sprite) return;
  const Color tint = color * material.GetColor(Material::kTint);
  if (tiled) {
    painter.Tiled(sprite, LocalBounds(), tint, 1 / kPixelsPerUnit, material.GetOffset(Material::kTexture));
  } else {
    painter.NineSlice(sprite, LocalBounds(), tint, 1 / kPixelsPerUnit);
  }
}
