/*
 * Builds the canvas of waiting orders: the managers, the counter of the queue and the scaled
 * column that the cards hang in. No card is made here. OrderManager receives two named builders,
 * one for each kind of card, along with the column as their parent. Both managers are added first
 * because the card builder reads their instances.
 */
#include "game/foundation/tween/TransitionFunctions.h"
#include "game/level/cards/OrderStateManager.h"
#include "game/level/orders/OrderDisplayLength.h"
#include "game/level/orders/OrderManager.h"
#include "game/level/orders/PanelOrderDisplayPriorityAnimation.h"
#include "scenes/FoodColors.h"
#include "scenes/play/OrderCard.h"
#include "scenes/play/PlayPieces.h"
#include "scenes/play/PlayScreens.h"

namespace {

// A served customer is gone, and the next one in, a little after the board has settled.
void SetPace(OrderManager& orders) {
  orders.convertingFaceTime = 0.15f;
  orders.faceDialogWaitTime = 0.55f;
  orders.faceDialogCloseTime = 0.1f;
  orders.faceGoTime = 0.35f;
  orders.orderPositionChangeTime = 0.12f;
}

Ref<Label> AddQueueCounter(const Node& canvas) {
  const Node card = kit::Card(canvas, play::FromTopLeft(578, 536), {136, 176});
  kit::Icon(card, "board/goal_order", {0, 34}, 88);
  return kit::Label(card, kit::kHeading, {0, -38}, {104, 0});
}

}  // namespace

Ref<Canvas> BuildOrderColumn(const Node& root) {
  const Node canvas = AddCanvas(root, "Orders", sorting::kOrders);
  const auto orders = canvas->Add<OrderManager>();
  canvas->Add<OrderStateManager>();
  orders->transitionFunctions = canvas->Add<TransitionFunctions>();
  orders->textOrderCount = AddQueueCounter(canvas);
  orders->garbage = canvas->AddChild("Garbage");
  // Whatever is put under this inactive node goes out of sight with it.
  orders->garbage->SetActive(false);
  // bind_front fixes the kind of card, which leaves a function that needs just the node to build
  // on.
  orders->orderDisplayNormal = {"OrderCard", std::bind_front(BuildOrderCard, PinType::normal)};
  orders->orderDisplayAllYouCanEat = {"ComboCard", std::bind_front(BuildOrderCard, PinType::combo)};
  orders->backLightColors = FoodColors();
  SetPace(*orders);

  const Node column = canvas->AddChild("Column", play::FromTopLeft(864, 604), {kOrderCardWidth, 1320});
  // At 0.6 the column's 660 by 1320 units cover 396 by 792 on the design, while cards inside go on
  // using the unscaled numbers.
  column->localScale = Vec3(kOrderColumnScale);
  const auto layout = column->Add<VerticalLayoutGroup>();
  layout->spacing = 16;
  layout->padding.top = 12;
  layout->alignment = {0.5f, 1};
  orders->orderParentTransform = column;
  orders->orderDisplayVerticalLayoutGroup = layout;
  orders->panelOrderDisplayPriorityAnimation = column->Add<PanelOrderDisplayPriorityAnimation>();
  orders->orderDisplayLength = column->Add<OrderDisplayLength>();
  // The column itself is the measure of the height limit, so resizing it also changes how much
  // room the cards may take.
  orders->orderDisplayLength->maxHeight = column;
  orders->orderDisplayLength->verticalLayout = layout;
  return canvas->Get<Canvas>();
}
