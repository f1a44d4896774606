/*
 * Open marks each goal as met or missed, then shows the popup, and last hands the stage to the
 * losing chef. It reads the goals' results from the in-level counters, so those must still hold
 * them.
 */
#include "game/level/popups/LevelEndLosePanel.h"

#include "game/foundation/loading/SceneTransitionManager.h"
#include "game/level/chef/DumoController.h"
#include "game/level/chef/DumoManager.h"
#include "game/level/targets/LevelTargetController.h"
#include "game/level/targets/LevelTargetManager.h"
#include "game/meta/map/HeartGate.h"

void LevelEndLosePanel::Open() {
  const LevelTargetManager& goals = *LevelTargetManager::Instance;
  // Both lists are matched by slot: the third lose counter takes its mark from the third level
  // counter. A lose list longer than the level's makes at() throw.
  for (size_t slot = 0; const auto& counter : goals.levelEndLoseTargetControllerList) {
    const bool wasMet = goals.levelTargetControllerList.at(slot++)->isTargetCompleted;
    wasMet ? counter->SetCompleted() : counter->SetNotCompleted();
  }
  ShowTitle();
  LevelTitledPopup::Open();
  panelDumoObject->SetActive(true);
  brokenHeartObject->SetActive(true);

  DumoManager& chef = *DumoManager::Instance;
  chef.levelEndLoseDumoController->isActive = true;
  chef.UpdateActiveDumo();
  chef.Interrupt();
  chef.PlayAnimation(DumoAnimationState::Lose, true, 1);
}

void LevelEndLosePanel::OnClick_TryAgain() { HeartGate::StartLevel(); }

void LevelEndLosePanel::OnClick_Close() {
  brokenHeartObject->SetActive(false);
  SceneTransitionManager::Instance->Transition(TransitionStates::GameToMain);
}
