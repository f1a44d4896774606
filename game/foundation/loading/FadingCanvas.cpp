/*
 * Starts each fade from fully clear or fully opaque, whatever the current alpha, and moves
 * linearly to the other end.
 */
#include "game/foundation/loading/FadingCanvas.h"

#include "game/foundation/tween/ColorFunctions.h"

void FadingCanvas::Fade(bool fadeIn, float fadeTime) {
  if (fadeIn) SetCanvas(true);
  canvasGroup->alpha = fadeIn ? 0 : 1;
  colorFunctions->CanvasGroupAlpha(canvasGroup, fadeIn ? 1 : 0, 0, fadeTime, Curve::Linear());
}
