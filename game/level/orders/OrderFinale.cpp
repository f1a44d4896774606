/*
 * Clears the remaining customers in one show. The front card becomes the target, the rest of the
 * queue is turned into hidden cards below the column, and these slide onto the target one after
 * another, become faces, are scored and released. The target's own face goes to the score after
 * all those flights have ended. Cards join listOrderController from their load callback, so the
 * loads must finish before the list is taken over.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "game/foundation/effects/Popping.h"
#include "game/level/cards/OrderController.h"
#include "game/level/chef/DumoManager.h"
#include "game/level/orders/OrderManager.h"

namespace {

constexpr float kSlideTime = 0.5f;
constexpr float kFaceDelay = 0.3f;
constexpr float kTimeBetweenCards = 0.1f;
constexpr float kPopPercent = 20;
constexpr float kDepthBelowColumn = 400;

}  // namespace

// Every customer who is left slides onto the top card and is scored as a leftover; the top card goes last.
Routine OrderManager::CompleteAllOrders() {
  const auto areCardsLoaded = [this] { return loadingCards_ == 0; };
  if (!HasOrdersLeft()) co_return;
  // Serves and refills still running here would move or release the cards that the show is about
  // to use.
  StopAllRoutines();
  DumoManager::Instance->PlayAnimation(DumoAnimationState::DanceHigh, false, DumoManager::kEndless);
  // An active layout group would set the positions that the slides are changing.
  orderDisplayVerticalLayoutGroup->SetEnabled(false);
  // The show needs a card to land on. With no card listed, HasOrdersLeft has just shown that the
  // queue still holds an order.
  if (listOrderController.empty()) {
    CreateOrderFromDataForEnding();
    co_await Until(areCardsLoaded);
    co_await OrderDisplaySortingAnimation(1);
  }

  const Card target = listOrderController.front();
  co_await target->ConvertOrderToFaceAnimation(1, false, false);
  while (NextOrder()) CreateOrderFromDataForEnding();
  co_await Until(areCardsLoaded);
  const std::vector<Card> cards = std::exchange(listOrderController, {});
  target->Object()->SetSiblingIndex(cards.size());

  std::vector<RoutineHandle> flights;
  for (const Card& card : cards | std::views::drop(1)) {
    card->SetShown(true);
    Slide(card, target->Object()->anchoredPosition, kSlideTime);
    card->StartRoutine(DelayedActionFace(card, kFaceDelay));
    target->facePopping->Pop(kPopPercent, false);
    // This runs on the manager, not on the card, because DelayedAction releases the card and still
    // has the count to lower afterwards.
    flights.push_back(StartRoutine(DelayedAction(card, kSlideTime)));
    co_await Seconds(kTimeBetweenCards);
  }
  if (!flights.empty()) co_await Seconds(2 * kSlideTime);
  // The second waited above need not cover a whole flight, which goes on after its delay until the
  // face is scored.
  for (const RoutineHandle& flight : flights) co_await flight;
  co_await target->SendFaceToScore(true, 0, 1, false);
  textOrderCount->SetNumber(0);
}

// The card waits out of sight until its turn to slide.
void OrderManager::CreateOrderFromDataForEnding() {
  // Unlike CreateOrderFromData, this neither checks the height nor asks for a further card, so the
  // caller loops over the queue.
  RequestCard(Bind(this, [this](const Card& card) {
    card->SetShown(false);
    card->Object()->anchoredPosition.y = orderParentTransform->LocalRect().min.y - kDepthBelowColumn;
  }));
}

Routine OrderManager::DelayedActionFace(Card card, float time) {
  co_await Seconds(time);
  co_await card->ConvertOrderToFaceAnimation(1, false, false);
}

Routine OrderManager::DelayedAction(Card card, float time) {
  co_await Seconds(time);
  co_await card->SendFaceToScore(false, 0, 1, true);
  ReleaseCard(card);
  // The label itself is the counter here: its text must be a number, which is read back and
  // lowered, but not below 0.
  textOrderCount->SetNumber(std::max(0, std::stoi(textOrderCount->Text()) - 1));
}
