/*
 * Maps one active flag onto the three signs of a usable ad button: the press, the light and the
 * opacity.
 */
#include "game/services/ads/AdButtonController.h"

#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Ads {

void AdButtonController::Populate(bool active, const std::string& text) {
  constexpr float kFadedAlpha = 0.25f;
  myButton->SetInteractable(active);
  // Only the light is optional; the button and the canvas group have to be set.
  if (lightImage) lightImage->SetEnabled(active);
  canvasGroup->alpha = active ? 1 : kFadedAlpha;
  for (const Ref<Label>& label : texts) label->SetText(text);
}

void AdButtonController::Populate(bool active, int multiply) { Populate(active, fmt::format("x{}", multiply)); }

}  // namespace Ads
