/*
 * Picks the level's tutorial and moves it from step to step. SetTutorial records each step
 * together with the one before it. Scripts advance through CheckTutorial, which reacts either to a
 * full selection or to a serve; OnSendOrder_Tutorial judges the serve beforehand and leaves the
 * verdict in isServing_. AbandonScript is the shared clean-up for a tutorial that ends, is
 * skipped, is interrupted by a power-up or outlasts its level.
 */
#include "game/level/tutorial/TutorialManager.h"

#include "engine/core/EnumNames.h"
#include "game/board/focus/FocusManager.h"
#include "game/board/grid/GridManager.h"
#include "game/board/obstacles/ObstacleController.h"
#include "game/board/obstacles/ObstacleManager.h"
#include "game/level/chef/DialogHandler.h"
#include "game/level/chef/DialogPanel.h"
#include "game/level/data/LevelHolder.h"
#include "game/level/flow/GameManager.h"
#include "game/services/analytics/AnalyticsManager.h"

// Searches the first set of the current game type, where the first entry for the level wins. The
// entry's sub level plays no part, and an empty result means that the level has no tutorial.
TutorialManager::Lookup TutorialManager::IsExistsInCurrentLevel() const {
  const auto set = std::ranges::find(tutorialLevelDataList, LevelHolder::Get().GameType, &TutorialLevelData::gameType);
  if (set == tutorialLevelDataList.end()) return {};
  for (const TutorialLevelInfo& entry : set->tutorialLevelInfoList) {
    if (entry.level == GameManager::Instance->currentLevel) return {true, entry.tutorialType};
  }
  return {};
}

void TutorialManager::StartTutorial(TutorialType type) {
  switch (type) {
    case TutorialType::FirstPlay:
      FirstPlay();
      break;
    case TutorialType::FrozenTile:
      FrozenTileTutorial();
      break;
    case TutorialType::Joker:
      JokerTileTutorial();
      break;
    case TutorialType::IngredientBox:
      StartRoutine(IngredientBoxTutorial());
      break;
    case TutorialType::Bomb:
    case TutorialType::Hologram:
      // Nothing starts for these, so they get neither the skip button nor the watch on the level's
      // end.
      return;
    default:
      ThrowOutOfRange("type", type);
  }
  skipButtonObject->SetActive(true);
  StartRoutine(AbandonWithLevel());
}

void TutorialManager::SetTutorial(TutorialType type) {
  // Must be read before the exchange below, because IsExplainingPowerUp looks at the active type.
  const bool wasScripted = isTutorialActive && !IsExplainingPowerUp();
  isTutorialActive = true;
  previousTutorialType_ = std::exchange(activeTutorialType_, type);
  // A power-up ends with EndTutorial, so the script that it interrupts will not go on.
  if (wasScripted && IsExplainingPowerUp()) AbandonScript();
  // Comes after AbandonScript, which drops the instructions on the dialog panel.
  DialogHandler::Instance->UpdateText();
}

bool TutorialManager::IsExplainingPowerUp() const {
  using enum TutorialType;
  const TutorialType type = activeTutorialType_;
  // The active type keeps its last value when a tutorial ends, so without the flag a finished
  // power-up would still count.
  return isTutorialActive && (type == Mouth || type == Pan || type == MagicHat || type == MagicHatLeft);
}

void TutorialManager::EndTutorial() {
  AbandonScript();
  GameManager::Instance->SetInteractionsActiveness(true, true);
  // From now on OnSendOrder_Tutorial returns false at once and judges no serve.
  isTutorialActive = false;
  FocusManager::Instance->EndFocus();
}

// Undoes all that a script may have set up, except the overlay, which a power-up or the win may be using.
void TutorialManager::AbandonScript() {
  // Goes first, so that no routine can resume and set up again what is undone below. This also
  // ends the watch started by StartTutorial.
  StopAllRoutines();
  awaitsServe_ = false;
  selectableTileList.clear();
  GridManager::Instance->canDoubleTap = true;
  // Emptying the list means that a second call finds no cells to reset.
  SetLayerToDefault(std::exchange(tileControllerForTutorialList, {}));
  // Covers obstacles outside the lit cells too; the list may hold empty entries.
  for (const auto& obstacle : ObstacleManager::Instance->listObstacleControllers) {
    if (obstacle) obstacle->Object()->Walk([](SceneObject& each) { each.layer = "Default"; });
  }
  FocusManager::Instance->FocusVrell(false);
  LowerPanels();
  HidePointers();
  skipButtonObject->SetActive(false);
  DialogPanel::Instance->DropInstructions();
}

Routine TutorialManager::AbandonWithLevel() {
  co_await Until([] { return GameManager::Instance->isGameFinished; });
  AbandonScript();
}

void TutorialManager::OnClick_SkipButton() {
  AnalyticsManager::Instance->SkipTutorial(firstTutorialStep_);
  EndTutorial();
}

bool TutorialManager::IsAllSelected() const {
  // Compares counts, not cells: a path of four is done when four tiles are selected, whichever
  // they are.
  return GridManager::Instance->selectedTileList.size() == selectableTileList.size();
}

void TutorialManager::CheckTutorial() {
  // The verdict is taken out whatever the step is, so it cannot count for a later one.
  const bool isServe = std::exchange(isServing_, false);
  if (activeTutorialType_ == TutorialType::SendOrder) {
    // The order matters: a call without a serve leaves awaitsServe_ set, and the script goes on
    // waiting.
    if (isServe && std::exchange(awaitsServe_, false)) OnGuidedServe();
    return;
  }
  if (activeTutorialType_ == TutorialType::JokerStageTwo) return EndTutorial();
  if (!IsAllSelected()) return;

  switch (activeTutorialType_) {
    case TutorialType::FirstPlay:
      return FirstPlay_2();
    case TutorialType::FirstPlaySecondSubLevel:
    case TutorialType::FirstPlayFifthHelpPlayer:
      NextStep();
      return SendOrderTutorial(0, false);
    case TutorialType::FirstPlayFifthSubLevel:
      return LowerPanels();
    case TutorialType::Joker:
    case TutorialType::Bomb:
      return SendOrderTutorial(0, false);
    case TutorialType::IngredientBox:
      return SendOrderTutorial(1, false);
    case TutorialType::FrozenTile:
      // Asks for the third card; SendOrderTutorial settles for the last one if there are fewer.
      return SendOrderTutorial(2, false);
    default:
      return;
  }
}

// Goes by the level's tutorial, because the active type is SendOrder by now and no longer tells
// which script is running.
void TutorialManager::OnGuidedServe() {
  const Lookup level = IsExistsInCurrentLevel();
  if (level.Is(TutorialType::FirstPlay)) {
    ContinueFirstPlay();
  } else if (level.Is(TutorialType::Joker)) {
    StartRoutine(JokerTutorial_End());
  } else {
    EndTutorial();
  }
}

// Returns true when the tutorial refuses the serve.
bool TutorialManager::OnSendOrder_Tutorial(bool isPerfect, const Ref<OrderController>& orderCard, int sentOrderCount) {
  if (!isTutorialActive) return false;
  const bool isJudged = IsExistsInCurrentLevel().Is(TutorialType::FirstPlay);
  // AcceptsFirstPlayServe also counts mistakes, opens dialogs and may begin the SendOrder step, so
  // it is called only on a first play level. For a perfect serve in free play it sets
  // awaitsServe_, and the next CheckTutorial then finds both flags and continues the script.
  isServing_ = !isJudged || AcceptsFirstPlayServe(isPerfect, orderCard, sentOrderCount);
  return !isServing_;
}
