/*
 * Fills the column with order cards and keeps them stacked. A request takes the next order from
 * the queue, counts it as created and has its card instantiated; once the card is filled it joins
 * listOrderController, and OnCardReady asks for another until the request is refused. After a
 * serve, Refill starts the same chain with hidden cards, waits until loadingCards_ is back at
 * zero, and lets the sorting animation bring the new cards in from below.
 */
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "game/board/grid/GridCreateHandler.h"
#include "game/board/grid/GridManager.h"
#include "game/board/vrell/VrellManager.h"
#include "game/foundation/effects/Popping.h"
#include "game/foundation/tween/TransitionFunctions.h"
#include "game/level/cards/OrderController.h"
#include "game/level/flow/GameManager.h"
#include "game/level/orders/OrderDisplayLength.h"
#include "game/level/orders/OrderManager.h"

namespace {

constexpr float kRefillDelay = 0.4f;
constexpr float kCloseEnough = 0.1f;

}  // namespace

bool OrderManager::CreateOrderFromData(bool isInteractable, bool isAnimated) {
  const OrderData* order = NextOrder();
  // IsEnoughHeight measures listOrderController, which a card joins only when it is filled. A loop
  // here would therefore measure a column without the cards still loading, so the next request
  // comes from OnCardReady.
  if (!order || GameManager::Instance->isGameFinished || !orderDisplayLength->IsEnoughHeight(*order)) return false;
  RequestCard(Bind(this, &OrderManager::OnCardReady, isInteractable, isAnimated));
  UpdateOrderCount();
  return true;
}

void OrderManager::RequestCard(Callback<Card> onReady) {
  // The caller must know that NextOrder is not null. The order is copied before the count moves
  // on, because the pointer leads into a vector that a purchase can grow while the card loads.
  const OrderData order = *NextOrder();
  ++createdOrderCount;
  ++loadingCards_;
  const auto fill = [this, order, onReady](const Node& object) {
    const Card card = object->Get<OrderController>();
    --loadingCards_;
    card->Populate(order);
    // No press can reach the card until OnCardReady has decided whether it may be served.
    card->orderButton->SetInteractable(false);
    // GetCleanOrderData drops orders without entries, so a cleaned order has a front(). Its food
    // needs a colour in backLightColors, because at() throws for a missing key.
    if (order.IsCombo()) card->ShowAsCombo(backLightColors.at(order.listFoodIngredientData.front().foodType));
    listOrderController.push_back(card);
    RefreshContentSizeFitter();
    onReady(card);
  };
  Assets::Instantiate(order.IsCombo() ? orderDisplayAllYouCanEat : orderDisplayNormal, orderParentTransform,
                      Bind(this, fill));
}

void OrderManager::OnCardReady(bool isInteractable, bool isAnimated, Card card) {
  // An animated card stays hidden until OrderDisplaySortingAnimation has put it below the column.
  card->SetShown(!isAnimated);
  card->orderButton->SetInteractable(isInteractable && !GameManager::Instance->IsInputLocked());
  RateSkewerAgain();
  // A refusal ends the chain: the queue is used up, the game is finished or the column is full.
  if (!CreateOrderFromData(isInteractable, isAnimated)) GridCreateHandler::Instance->OnCompleteOrderCreating();
}

// The player may be threading the next skewer while the column changes.
void OrderManager::RateSkewerAgain() {
  const GridManager& grid = *GridManager::Instance;
  if (!grid.isCascading && !grid.selectedTileList.empty()) VrellManager::Instance->UpdateVrell();
}

void OrderManager::ReleaseCard(const Card& card) const {
  // Leaving orderParentTransform takes the card out of the children that
  // OrderDisplaySortingAnimation stacks, so no room is kept for it.
  card->Object()->SetParent(garbage);
  Assets::Release(card->Object());
}

void OrderManager::RefreshContentSizeFitter() const { RebuildLayout(orderParentTransform); }

Routine OrderManager::Refill(RoutineHandle closingUp) {
  // The difference in createdOrderCount tells how many cards are new: 7 before and 9 after makes
  // the last two come in from below.
  const int createdBefore = createdOrderCount;
  if (CreateOrderFromData(false, true)) {
    co_await Seconds(kRefillDelay);
    co_await Until([this] { return loadingCards_ == 0; });
  }
  // Both sorting runs slide the same cards, so the first must end before the second begins.
  co_await closingUp;
  co_await OrderDisplaySortingAnimation(createdOrderCount - createdBefore);
}

// It goes by what stands in the column, which can include the face of a later serve.
Routine OrderManager::OrderDisplaySortingAnimation(int createCount) {
  const std::vector<Card> cards = orderParentTransform->GetAllInChildren<OrderController>();
  const Rect column = orderParentTransform->LocalRect();
  float top = column.max.y - orderDisplayVerticalLayoutGroup->padding.top;
  for (int i = 0; i < std::ssize(cards); ++i) {
    // The list is a snapshot and the slides below take time, so a card can be gone when its turn
    // comes.
    if (!cards[i]) continue;
    Vec2& position = cards[i]->Object()->anchoredPosition;
    const float height = cards[i]->Object()->Size().y;
    // With 5 cards and a createCount of 2, indexes 3 and 4 start with their top edge at the
    // column's lower edge.
    if (i >= std::ssize(cards) - createCount) {
      position.y = column.min.y - height / 2;
      cards[i]->SetShown(true);
    }
    // Positions refer to a card's centre. With top at 500, a height of 244 and a spacing of 20,
    // the target is 378 and the next card's top is 236.
    const Vec2 target(position.x, top - height / 2);
    top -= height + orderDisplayVerticalLayoutGroup->spacing;
    // Slides are awaited one by one from the top down; a card already within kCloseEnough of its
    // place costs no time.
    if (std::abs(position.y - target.y) > kCloseEnough) co_await Slide(cards[i], target, orderPositionChangeTime);
  }
}

// It runs on the card, and so ends with it.
RoutineHandle OrderManager::Slide(const Card& card, Vec2 target, float time) const {
  return card->StartRoutine(
      transitionFunctions->_MoveUIAnchoredPos(card->Object(), target, 0, time, ordersPositionChangeCurve));
}

void OrderManager::SetOrdersInteractable(bool active) const {
  for (const Card& card : listOrderController) card->orderButton->SetInteractable(active);
}

void OrderManager::HintPopAnimation(FoodType foodType) const {
  for (const Card& card : listOrderController) {
    for (const auto& row : card->listFoodRowDisplay) {
      if (!row->Object()->IsActive() || row->foodType != foodType) continue;
      if (card->orderData.IsCombo()) {
        row->popInfinity->Pop();
      } else {
        row->PopFoodIcon();
      }
    }
  }
}
