/*
 * Plays the announcement as a timed sequence. Open resets both sets of counters and starts
 * Announce, which pairs them by position, sends them off one after another and then calls Close. A
 * goal panel counter stays invisible until its own flight lands.
 */
#include "game/foundation/shell/AnnouncePanel.h"

#include "engine/ui/LayoutGroup.h"
#include "game/foundation/effects/PlayOrEnable.h"
#include "game/foundation/effects/Popping.h"
#include "game/foundation/effects/RefreshContentSizeFilter.h"
#include "game/foundation/tween/TransitionFunctions.h"
#include "game/level/targets/LevelTargetController.h"
#include "game/level/targets/LevelTargetManager.h"

namespace {

constexpr float kSecondsBetweenFlights = 0.1f;

}  // namespace

void AnnouncePanel::Open() {
  const auto& goals = *LevelTargetManager::Instance;
  for (const auto& target : goals.ActiveLevelTargetControllers) target->canvasGroup->alpha = 0;
  // Undoes the last announcement, whose flights left these counters moved away and invisible.
  for (const auto& display : goals.announceLevelTargetControllersList) {
    display->Object()->SetLocalPosition(Vec3(0));
    display->canvasGroup->alpha = 1;
  }
  layoutGroup->SetEnabled(true);
  refreshContent->Refresh();

  PanelPopupController::Open();
  PlayOrEnable(*myAnimator, kShowState);
  StartRoutine(Announce(goals.ActiveLevelTargetControllers));
}

void AnnouncePanel::Close() {
  PlayOrEnable(*myAnimator, kHideState);
  // The canvas stays on for closeTime, or the hide animation would not be seen.
  After(closeTime, [this] { PanelPopupController::Close(); });
}

std::vector<Ref<LevelTargetController>> AnnouncePanel::GetActiveDisplays() const {
  // This is a copy, so erasing the inactive counters leaves the manager's list whole.
  auto displays = LevelTargetManager::Instance->announceLevelTargetControllersList;
  std::erase_if(displays, [](const auto& display) { return !display->Object()->IsActiveSelf(); });
  return displays;
}

Routine AnnouncePanel::Announce(std::vector<Ref<LevelTargetController>> targets) {
  co_await Seconds(openTime);
  // The layout group must be off before the flights, as it would pull the counters back into their
  // places.
  layoutGroup->SetEnabled(false);
  const auto displays = GetActiveDisplays();
  // The shorter list sets the number of flights: 3 displays and 2 targets give 2. The third
  // flight, with i = 2, would start after 0.2 seconds.
  for (size_t i = 0; i < std::min(displays.size(), targets.size()); ++i) {
    const auto arrive = [display = displays[i], target = targets[i]] {
      display->canvasGroup->alpha = 0;
      target->canvasGroup->alpha = 1;
      target->popping->Pop(0, false);
    };
    transitionFunctions->Move(displays[i]->Object(), targets[i]->Object()->Position(),
                              static_cast<float>(i) * kSecondsBetweenFlights, animationTime, moveAnimationCurve,
                              Bind(this, arrive));
  }
  // Counted from the launch, so waitTime has to cover the last flight's delay plus animationTime
  // for every counter to land before the hiding starts.
  co_await Seconds(waitTime);
  Close();
}
