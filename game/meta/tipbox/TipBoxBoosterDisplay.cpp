#include "game/meta/tipbox/TipBoxBoosterDisplay.h"

#include "engine/ui/Label.h"

void TipBoxBoosterDisplay::Populate(int percent, MyTimer myTimer) {
  percentText->SetText(fmt::format("%{}", percent));
  StopAllRoutines();
  StartRoutine(UpdateText(myTimer));
}

Routine TipBoxBoosterDisplay::UpdateText(MyTimer myTimer) {
  while (myTimer.IsActive()) {
    const std::chrono::hh_mm_ss left(myTimer.RemainTime());
    const std::string hours = left.hours().count() > 0 ? GetString(left.hours().count()) + ':' : "";
    remainText->SetText(hours + GetString(left.minutes().count()) + ':' + GetString(left.seconds().count()));
    co_await Seconds(1);
  }
  Object()->SetActive(false);
}
