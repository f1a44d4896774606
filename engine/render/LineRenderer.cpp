/*
 * Strokes the line up to three times, edge, body and shine, each over the last, with a disc at
 * each point to round the joints and ends.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Painter.h"

void LineRenderer::Draw(Painter& painter) const {
  if (points.size() < 2) return;
  // The points are in world space already, so the object's transform is dropped.
  painter.toWorld = {};
  const auto stroke = [&](float strokeWidth, Color strokeColor) {
    for (const Vec3& point : points) painter.Disc(point, strokeWidth, strokeColor);
    for (size_t i = 1; i < points.size(); ++i) {
      painter.Band(points[i - 1], points[i], strokeWidth, strokeWidth, strokeColor);
    }
  };
  if (edgeWidth > 0) stroke(width + 2 * edgeWidth, edgeColor);
  stroke(width, color);
  if (shineWidth > 0) stroke(shineWidth, shineColor);
}
