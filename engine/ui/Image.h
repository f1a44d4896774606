#pragma once

#include "engine/render/Drawable.h"

// A sprite that fills its object's rectangle. Without a sprite it draws nothing; for flat colour use Sprite::White().
class Image : public Drawable {
 public:
  enum class Mode {
    Stretch,     // nine-sliced when the sprite has borders
    KeepAspect,  // as large as fits, centred
    Tiled,
  };

  explicit Image(Sprite picture = {}, Mode drawMode = Mode::Stretch) : mode(drawMode) { sprite = picture; }

  Mode mode;
  // How much is shown, from the left, 0 to 1. A picture is cut there; a nine-sliced or tiled one is drawn shorter.
  float fillAmount = 1;
  // How large borders and tiles are drawn.
  float pixelSize = 1;
  Vec2 tileOffset{0};  // in tiles
  bool catchesTouches = false;

  void Draw(Painter& painter) const override;
};
