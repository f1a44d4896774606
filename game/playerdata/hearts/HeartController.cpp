/*
 * Redraws the header whenever the heart event arrives. UpdateHeartText picks one of three states:
 * infinite, refilling or full. For an infinite period it starts its own one-second countdown,
 * which calls back into UpdateHeartText when it ends.
 */
#include "game/playerdata/hearts/HeartController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/playerdata/hearts/HeartManager.h"

void HeartController::OnEnable() {
  VaskEventManager::StartListening(events::kHeaderHeartAmount, this, &HeartController::UpdateHeartText);
}

void HeartController::OnDisable() {
  VaskEventManager::StopListening(events::kHeaderHeartAmount, this, &HeartController::UpdateHeartText);
}

void HeartController::UpdateHeartText() {
  const HeartManager& hearts = *HeartManager::Instance;
  const bool infinite = hearts.HasInfiniteHeart();
  // False both when full and when infinite, so the button and plus sign show a purchase only while
  // hearts are missing and count.
  const bool refilling = !infinite && !hearts.IsMax();

  infiniteImage->Object()->SetActive(infinite);
  areaText->SetActive(!infinite);
  heartAmount->SetNumber(hearts.CurrentHeart());
  fullText->Object()->SetActive(!infinite && !refilling);
  counterText->Object()->SetActive(infinite || refilling);
  heartButton->SetInteractable(refilling);
  plusImage->Object()->SetActive(refilling);

  if (refilling) counterText->SetText(hearts.GetRestoreHeartTimeString());
  if (infinite) {
    // This method runs again with each event, so the old countdown must stop or several would
    // write to the same label.
    StopAllRoutines();
    StartRoutine(DisplayTimer(hearts.InfiniteHeart()));
  }
}

// The timer is taken by value, so the countdown does not depend on the manager's cached one, which
// can be replaced meanwhile. An extended period arrives through a new event and a new countdown.
Routine HeartController::DisplayTimer(MyTimer timer) {
  do {
    counterText->SetText(TimeText::Countdown(timer.RemainTime()));
    co_await Seconds(1);
  } while (timer.IsActive());
  UpdateHeartText();
}

void HeartController::OnClick_Heart() { PanelManager::Instance->OpenPopup(PanelPopupType::Heart); }
