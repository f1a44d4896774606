/*
 * Shows a free box's percentage and rewrites its remaining time once a second until the timer
 * ends.
 */
#include "game/meta/tipbox/TipBoxBoosterDisplay.h"

#include "engine/ui/Label.h"

void TipBoxBoosterDisplay::Populate(int percent, MyTimer myTimer) {
  percentText->SetText(fmt::format("%{}", percent));
  // A countdown from an earlier call would otherwise go on writing its own time into the same
  // label.
  StopAllRoutines();
  StartRoutine(UpdateText(myTimer));
}

Routine TipBoxBoosterDisplay::UpdateText(MyTimer myTimer) {
  while (myTimer.IsActive()) {
    remainText->SetText(TimeText::Countdown(myTimer.RemainTime()));
    co_await Seconds(1);
  }
  // Reached at once, without a wait, if the timer has already ended.
  Object()->SetActive(false);
}
