/*
 * Animates the toggle towards isOn: a routine moves the slider, the handle images cross-fade and
 * the shadows switch at once. While enabled, it also rereads its setting on the energy save event,
 * through Prepare.
 */
#include "game/playerdata/settings/SettingsSliderController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/foundation/tween/ColorFunctions.h"
#include "game/foundation/tween/Tween.h"

void SettingsSliderController::OnEnable() {
  VaskEventManager::StartListening(events::kEnergySave, this, &SettingsControl::Prepare);
}

void SettingsSliderController::OnDisable() {
  VaskEventManager::StopListening(events::kEnergySave, this, &SettingsControl::Prepare);
}

void SettingsSliderController::UpdateState() {
  const float target = isOn ? 1 : 0;
  // Otherwise a quick second tap would leave two routines setting the slider to different values.
  currentRoutine_.Stop();
  currentRoutine_ = StartRoutine(FloatValueChanger(target));
  colorFunctions->ColorTransition(handleActiveImage, kWhite.WithAlpha(target), 0, animationTime, animationCurve);
  colorFunctions->ColorTransition(handlePassiveImage, kWhite.WithAlpha(1 - target), 0, animationTime, animationCurve);
  if (activeShadow) activeShadow->Object()->SetActive(isOn);
  if (passiveShadow) passiveShadow->Object()->SetActive(!isOn);
}

Routine SettingsSliderController::FloatValueChanger(float target) {
  // Starts from where the slider stands, so a move broken off at 0.4 goes back from 0.4 to 0
  // without a jump.
  const float start = slider->Value();
  co_await Tween(animationTime, animationCurve, [&](float factor) { slider->SetValue(Lerp(start, target, factor)); });
}
