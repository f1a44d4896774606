#pragma once

#include <deque>

#include "engine/render/Drawable.h"

// A streak that follows its object through the world, thinning and fading over `seconds`.
class TrailRenderer : public Drawable {
 public:
  float width = 0.3f;
  float seconds = 0.25f;

  void Clear() { marks_.clear(); }

  void OnLateFrame() override;
  void OnDisable() override { Clear(); }
  void Draw(Painter& painter) const override;

 private:
  struct Mark {
    Vec2 position;
    double time;
  };
  std::deque<Mark> marks_;
};
