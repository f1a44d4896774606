#pragma once

#include <array>

#include "engine/render/Canvas.h"

class ColorFunctions;

// A piece of the loading screen with a canvas of its own, which fades as a whole.
class FadingCanvas : public Component {
 public:
  Ref<Canvas> canvas;
  Ref<CanvasGroup> canvasGroup;
  Ref<ColorFunctions> colorFunctions;

  // Fading in switches the canvas on; fading out leaves it on.
  void Fade(bool fadeIn, float fadeTime);
  void SetCanvas(bool active) { canvas->SetEnabled(active); }
};

// What the intro scene shows.
class IntroDisplay : public FadingCanvas {};

// A tip for the levels from the first of `levelRange` up to and including the second.
class DidYouKnowDisplay : public FadingCanvas {
 public:
  std::array<int, 2> levelRange{};
};
