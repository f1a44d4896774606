// The short scripts that introduce ice, the joker and the ingredient box.

#include "engine/ui/Button.h"
#include "game/board/focus/FocusManager.h"
#include "game/board/grid/GridManager.h"
#include "game/board/tile/TileController.h"
#include "game/level/cards/OrderController.h"
#include "game/level/chef/DialogHandler.h"
#include "game/level/chef/DialogPanel.h"
#include "game/level/flow/GameManager.h"
#include "game/level/orders/OrderManager.h"
#include "game/level/tutorial/TutorialHandController.h"
#include "game/level/tutorial/TutorialManager.h"

namespace {

// The ice script lasts the whole level, but once its line is read there is nothing left to skip.
constexpr float kIceReadingTime = 8;

}  // namespace

void TutorialManager::FrozenTileTutorial() {
  SetTutorial(TutorialType::FrozenTile);
  SelectAnywhere();
  After(kIceReadingTime, [this] { skipButtonObject->SetActive(false); });
}

void TutorialManager::JokerTileTutorial() {
  SetTutorial(TutorialType::Joker);
  GuideThrough({{0, 3}, {1, 3}, {2, 3}, {3, 3}});
  FocusManager::Instance->OrderPanel(true);
}

Routine TutorialManager::JokerTutorial_End() {
  TutorialHandController::Instance->HandActive(false);
  DialogPanel::Instance->Open(DialogHandler::Instance->TutorialData().jokerSuccess);
  co_await Seconds(2);
  EndTutorial();
  co_await Seconds(1);
  DialogPanel::Instance->Open(DialogHandler::Instance->TutorialData().jokerInfo);
}

// Every serve brings new foods into the lit cells, so the path is shown afresh after each: around the box while it
// stands, and then through all eight cells.
Routine TutorialManager::IngredientBoxTutorial() {
  const std::vector<Vec2> box{{2, 3}, {2, 4}, {3, 3}, {3, 4}};
  const std::vector<Vec2> allEight{{1, 3}, {2, 4}, {3, 4}, {3, 3}, {2, 3}, {2, 2}, {3, 2}, {4, 2}};

  SetTutorial(TutorialType::IngredientBox);
  FocusManager::Instance->TargetPanel(true);
  FocusManager::Instance->OrderPanel(true);
  OrderManager::Instance->SetOrdersInteractable(false);
  OrderManager::Instance->listOrderController.at(0)->orderButton->SetInteractable(true);

  while (activeTutorialType_ == TutorialType::IngredientBox) {
    GuideThrough(allEight, CellsAt(box).front()->IsConvertedObstacle() ? box : std::vector<Vec2>());
    co_await Until([] { return GridManager::Instance->isCascading; });
    TutorialHandController::Instance->HandActive(false);
    co_await BoardAtRest(GameManager::Instance->currentSubLevel);
  }
}
