// The first level's script, over five boards. The hand leads through the first two. The other three are played freely,
// but only perfect skewers are served: the fourth wants its combo order first, and the fifth lends a hand to a player
// who keeps getting it wrong.

#include "game/board/focus/FocusManager.h"
#include "game/board/grid/GridManager.h"
#include "game/level/cards/OrderController.h"
#include "game/level/chef/DialogHandler.h"
#include "game/level/chef/DialogPanel.h"
#include "game/level/flow/GameManager.h"
#include "game/level/orders/OrderManager.h"
#include "game/level/tutorial/TutorialArrowController.h"
#include "game/level/tutorial/TutorialHandController.h"
#include "game/level/tutorial/TutorialManager.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace {

constexpr int kLastBoard = 5, kRefusalsUntilHelp = 5;

const DumoTutorialLocalizeStringData& Lines() { return DialogHandler::Instance->TutorialData(); }

}  // namespace

void TutorialManager::NextStep() { AnalyticsManager::Instance->StepTutorial(++firstTutorialStep_); }

bool TutorialManager::AcceptsFirstPlayServe(bool isPerfect, const Ref<OrderController>& orderCard, int sentOrderCount) {
  const TutorialType step = activeTutorialType_;
  // The queue counts a serve only when its card has flown, and a quick player is back before that.
  if (step == TutorialType::FirstPlayFourthSubLevel_Stage2) sentOrderCount = 1;
  if (DialogHandler::Instance->CheckSub_04_Level_Func(orderCard, isPerfect, sentOrderCount)) return false;

  if (!isPerfect) {
    const bool isLastBoard = GameManager::Instance->currentSubLevel == kLastBoard;
    if (isLastBoard && ++firstTutorialWrongOrderClickCount == kRefusalsUntilHelp) FirstPlayFifthSubLevel_HELP_PLAYER();
    DialogHandler::Instance->Tutorial_WrongOrderClick(isLastBoard ? &orderCard->orderData : nullptr);
  } else if (step == TutorialType::FirstPlayThirdSubLevel || step == TutorialType::FirstPlayFourthSubLevel ||
             step == TutorialType::FirstPlayFourthSubLevel_Stage2 || step == TutorialType::FirstPlayFifthSubLevel) {
    SendOrderTutorial(0, true);
  }
  return isPerfect;
}

// The serve that a step asked for has been made.
void TutorialManager::ContinueFirstPlay() {
  NextStep();
  TutorialHandController::Instance->HandActive(false);
  switch (previousTutorialType_) {
    case TutorialType::FirstPlay:
      StartRoutine(FirstPlay_3());
      break;
    case TutorialType::FirstPlaySecondSubLevel:
      StartRoutine(FirstPlay_5());
      break;
    case TutorialType::FirstPlayThirdSubLevel:
      StartRoutine(FirstPlay_6());
      break;
    case TutorialType::FirstPlayFourthSubLevel:
      FirstPlay_6_Stage2();
      break;
    case TutorialType::FirstPlayFourthSubLevel_Stage2:
      StartRoutine(FirstPlay_7());
      break;
    default:
      FirstPlay_Finish();
  }
}

void TutorialManager::FirstPlay() {
  firstTutorialStep_ = 0;
  AnalyticsManager::Instance->StartTutorial();
  SetTutorial(TutorialType::FirstPlay);
  OrderManager::Instance->SetOrdersInteractable(false);
  GuideThrough({{0, 2}, {1, 2}, {2, 2}, {3, 2}});
}

void TutorialManager::FirstPlay_2() {
  NextStep();
  SendOrderTutorial(0, false);
}

Routine TutorialManager::FirstPlay_3() {
  DialogPanel::Instance->Open(Lines().firstPlayFirstSuccess);
  GameManager::Instance->SetInteractionsActiveness(false, false);
  FocusManager::Instance->TargetPanel(true);
  co_await Seconds(2.5);
  SetTutorial(TutorialType::FirstPlayStageThree);
  FocusManager::Instance->SetFocus(true, true);  // the second board stands by now, but is not yet for playing
  TutorialArrowController::Instance->StartShowTargets();
  co_await Seconds(TutorialArrowController::Instance->ArrowShowTime());
  FirstPlay_OnFinish_TargetShow();
}

void TutorialManager::FirstPlay_OnFinish_TargetShow() {
  if (!std::exchange(TutorialArrowController::Instance->arrowSkipped, true)) StartRoutine(FirstPlay_4());
}

Routine TutorialManager::FirstPlay_4() {
  NextStep();
  TutorialArrowController::Instance->ArrowActive(false);
  co_await BoardAtRest(2);
  SetTutorial(TutorialType::FirstPlaySecondSubLevel);
  OrderManager::Instance->SetOrdersInteractable(false);
  GuideThrough({{3, 1}, {2, 2}, {3, 3}});
}

Routine TutorialManager::FirstPlay_5() {
  DialogPanel::Instance->Open(Lines().firstPlaySecondSuccess);
  co_await Seconds(2);
  co_await FreePlay(3, TutorialType::FirstPlayThirdSubLevel);
  co_await Seconds(1);
  SelectAnywhere();
}

Routine TutorialManager::FirstPlay_6() {
  co_await Seconds(4);
  co_await FreePlay(4, TutorialType::FirstPlayFourthSubLevel);
  SelectAnywhere();
}

void TutorialManager::FirstPlay_6_Stage2() { SetTutorial(TutorialType::FirstPlayFourthSubLevel_Stage2); }

Routine TutorialManager::FirstPlay_7() {
  DialogPanel::Instance->Open(Lines().firstPlayFourthLevelSecondSuccess);
  co_await Seconds(5);
  co_await FreePlay(kLastBoard, TutorialType::FirstPlayFifthSubLevel);
  SelectAnywhere();
}

// Begins a step without hand or overlay, once its board stands.
Routine TutorialManager::FreePlay(int subLevel, TutorialType step) {
  co_await BoardAtRest(subLevel);
  SetTutorial(step);
  GridManager::Instance->canDoubleTap = true;
  FocusManager::Instance->EndFocus();
}

void TutorialManager::FirstPlayFifthSubLevel_HELP_PLAYER() {
  NextStep();
  SetTutorial(TutorialType::FirstPlayFifthHelpPlayer);
  GridManager::Instance->ResetSelections();
  GuideThrough({{2, 4}, {2, 3}, {2, 2}});
}

void TutorialManager::FirstPlay_Finish() {
  AnalyticsManager::Instance->FinishTutorial();
  AbandonScript();
  isTutorialActive = false;
  FocusManager::Instance->EndFocus();
}
