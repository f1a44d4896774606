/*
 * Plays one endless light pattern at a time, as a routine that Run swaps for the next.
 */
#include "game/meta/wheel/LuckySpinLightDisplay.h"

#include <ranges>

#include "game/meta/wheel/LuckySpinLightDisplayController.h"

void LuckySpinLightDisplay::Run(Routine pattern) {
  // Neither pattern ends by itself, so the old one would go on switching the same lights.
  StopLightRoutine();
  lightRoutine_ = StartRoutine(std::move(pattern));
}

void LuckySpinLightDisplay::SetAll(bool isLit) const {
  for (const auto& light : wheelLights) light->SetActive(isLit);
}

Routine LuckySpinLightDisplay::Chase() {
  // Blink may have been stopped with every light on.
  SetAll(false);
  for (;;) {
    for (const auto& light : std::views::reverse(wheelLights)) {
      light->SetActive(true);
      co_await Seconds(0.1);
      light->SetActive(false);
    }
  }
}

Routine LuckySpinLightDisplay::Blink() {
  for (bool isLit = true;; isLit = !isLit) {
    SetAll(isLit);
    co_await Seconds(1);
  }
}
