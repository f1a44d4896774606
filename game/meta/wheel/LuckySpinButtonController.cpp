/*
 * Switches the spin button between its label and a countdown, by polling the wheel's timer once a
 * minute. The loop ends when the wait is over, and the event of a new daily spin starts it again.
 */
#include "game/meta/wheel/LuckySpinButtonController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/meta/wheel/LuckySpin.h"

void LuckySpinButtonController::OnEnable() {
  VaskEventManager::StartListening(events::kLuckySpinCounter, this, &LuckySpinButtonController::StartCounter);
}

void LuckySpinButtonController::OnDisable() {
  VaskEventManager::StopListening(events::kLuckySpinCounter, this, &LuckySpinButtonController::StartCounter);
}

void LuckySpinButtonController::StartCounter() {
  // Without this, a second start would leave two loops writing to the same labels.
  countdown_.Stop();
  countdown_ = StartRoutine(CountDown());
}

Routine LuckySpinButtonController::CountDown() {
  using namespace std::chrono;
  for (;;) {
    const bool isWaiting = luckySpin->MyTimer.IsActive();
    spinButton->SetInteractable(!isWaiting);
    spinText->Object()->SetActive(!isWaiting);
    counterText->Object()->SetActive(isWaiting);
    if (!isWaiting) co_return;
    // A wait begun a moment ago still reads 24:00.
    const auto left = floor<minutes>(ceil<seconds>(luckySpin->MyTimer.RemainTime())).count();
    // With 3725 seconds left, `left` is 62 and the text is "01:02".
    counterText->SetText(fmt::format("{:02}:{:02}", left / 60, left % 60));
    co_await RealSeconds(60);
  }
}
