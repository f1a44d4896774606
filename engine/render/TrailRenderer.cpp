/*
 * Records where the object has been in each late frame, and draws the path as bands between
 * neighbouring marks, whose width and alpha fall with age.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/Painter.h"

void TrailRenderer::OnLateFrame() {
  while (!marks_.empty() && Time::Game() - marks_.front().time > seconds) marks_.pop_front();
  const Vec2 position = Object()->Position();
  // An object at rest adds no marks, so its streak runs out as the old ones expire.
  if (marks_.empty() || marks_.back().position != position) marks_.push_back({position, Time::Game()});
}

void TrailRenderer::Draw(Painter& painter) const {
  // The marks already hold world positions.
  painter.toWorld = {};
  const auto freshness = [&](const Mark& mark) {
    return Clamp01(1 - static_cast<float>(Time::Game() - mark.time) / seconds);
  };
  for (size_t i = 1; i < marks_.size(); ++i) {
    const float older = freshness(marks_[i - 1]), newer = freshness(marks_[i]);
    painter.Band(marks_[i - 1].position, marks_[i].position, width * older, width * newer,
                 color.WithAlpha(color.a * newer));
  }
}
