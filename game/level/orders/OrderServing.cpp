/*
 * Handles a serve from the press to the settled column. SendOrder rates the skewer, takes the card
 * off the list and starts the card's and the board's routines together. The card's routine sends
 * the customer off, waits for the previous serve's routine, closes the gap, lets waiting customers
 * lose patience and refills the column. Because listOrderController holds just the cards that can
 * still be served, a card leaves it before its farewell begins, while its object stays until
 * ReleaseCard.
 */
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutGroup.h"
#include "game/board/grid/GridManager.h"
#include "game/board/vrell/VrellManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/catalogues/SpriteManager.h"
#include "game/level/cards/OrderController.h"
#include "game/level/chef/DialogHandler.h"
#include "game/level/flow/GameManager.h"
#include "game/level/orders/OrderManager.h"
#include "game/level/orders/PanelOrderDisplayPriorityAnimation.h"
#include "game/level/orders/RatingBand.h"
#include "game/level/tutorial/TutorialManager.h"
#include "game/meta/quests/QuestManager.h"

namespace {

constexpr float kSuccessVolume = 0.65f;
constexpr float kBeat = 0.1f;
constexpr float kPauseAfterMiss = 0.2f;
constexpr int kQuestSkewerSize = 8;

}  // namespace

// The developer's key serves the first card that the skewer fits.
void OrderManager::OnFrame() {
  if (!Runtime::Current().Config().developer || !Input::WasKeyPressed("Y")) return;
  const auto fitting = std::ranges::find_if(listOrderController, [](const Card& card) {
    return card->orderButton->Responds() && VrellManager::Instance->GetOrderValidationRate(card->orderData) >= 1;
  });
  if (fitting != listOrderController.end()) SendOrder(*fitting);
}

bool OrderManager::IsServing() const { return cardSequence_.IsRunning() || cascade_.IsRunning(); }

bool OrderManager::CanServe(const Card& card) const {
  // The card must still be listed, so a second press on a served card, or one on a customer who
  // has given up, does nothing.
  return VrellManager::Instance->IsEnough() && !GameManager::Instance->IsInputLocked() &&
         std::ranges::count(listOrderController, card) > 0;
}

void OrderManager::SendOrder(Card card) {
  if (!CanServe(card)) return;
  const VrellManager& skewer = *VrellManager::Instance;
  // The rating is taken now and travels with the serve, since the farewell runs alongside the
  // cascade and cannot count on the skewer staying as it is.
  const Serve serve{card, skewer.GetOrderValidationRate(card->orderData), skewer.GetMistake(card->orderData)};
  current = card;
  lastSendOrderIsPerfect = false;

  TutorialManager& tutorial = *TutorialManager::Instance;
  // When the tutorial answers true the serve stops here, with the card still listed and no order
  // counted.
  if (tutorial.OnSendOrder_Tutorial(serve.IsPerfect(), card, sentOrderCount)) return;
  if (tutorial.isTutorialActive) tutorial.CheckTutorial();

  GameManager::Instance->SetInteractionsActiveness(false, false);
  // From here on RateSkewerAgain leaves the skewer alone, although the card's routine calls it
  // during the cascade.
  GridManager::Instance->isCascading = true;
  if (serve.IsPerfect()) {
    AudioManager::Instance->Play(SfxType::OrderSuccess, AudioManager::kRandomClip, kSuccessVolume);
    ++CorrectOrder;
    // The quests read the foods on the skewer, so they are counted before the cascade starts.
    ReportPerfectServe();
    lastSendOrderIsPerfect = true;
  } else {
    AudioManager::Instance->PlayAudioOneShot(AudioType::OrderFail);
    ++WrongOrder;
  }

  Track::SetActive(SendOrderTrackKey, true);
  Track::Start(SendOrderTrackKey);
  Track::Start(SendOrderTrackKey);
  std::erase(listOrderController, card);
  // The old handle is passed on before it is overwritten. Each serve thus waits for the one before
  // it, and the latest handle stands for the whole chain in IsServing.
  cardSequence_ = StartRoutine(OrderSendAnimation(serve, cardSequence_));
  cascade_ = StartRoutine(GridProcess(serve.IsPerfect()));
}

void OrderManager::ReportPerfectServe() {
  const auto& entries = VrellManager::Instance->ListFoodIngredientInVrell();
  for (const auto& entry : entries) QuestManager::CountInLevel(entry.foodType, entry.foodCount);
  if (std::ranges::count(entries, FoodType::Meat, &FoodIngredientsData::foodType) == 0) {
    QuestManager::CountInLevel(QuestType::Vegan);
  }
  if (VrellManager::Instance->GetTotalFoodCount() == kQuestSkewerSize) QuestManager::CountInLevel(QuestType::VrellSize);
  QuestManager::CountInLevel(QuestType::PerfectOrder);
}

Sprite OrderManager::GetOrderFaceSprite(float normalizedValue) {
  // A rate of 0.5 gives face 1, 0.6 gives face 2 and 1 gives face 3. A rate that is not a number
  // gives an empty sprite, which SendCustomerOff logs before carrying on.
  const auto band = RatingBand(normalizedValue);
  return band ? SpriteManager::Instance->GetOrderFaces(*band) : Sprite();
}

Routine OrderManager::SendCustomerOff(Serve serve, bool isMissed) {
  serve.card->faceImage->sprite = GetOrderFaceSprite(serve.rate);
  if (!serve.card->faceImage->sprite) Log::Error("Order Face Sprite Is Null!!! Check your normalize value");
  serve.card->orderStatus->UpdateStatus(OrderStatus::State::None);
  co_await serve.card->ConvertOrderToFaceAnimation(serve.rate, isMissed, true);
  co_await serve.card->SendFaceToScore(serve.IsPerfect(), serve.mistakes, serve.rate, false);
}

Routine OrderManager::OrderSendAnimation(Serve serve, RoutineHandle previous) {
  co_await SendCustomerOff(serve, false);
  // An empty list returns the remaining cards to their normal look; the rating after it can then
  // highlight them for the skewer now being threaded.
  StartRoutine(panelOrderDisplayPriorityAnimation->SetPriority({}));
  RateSkewerAgain();
  co_await Seconds(panelOrderDisplayPriorityAnimation->time + kBeat);

  // One serve at a time rearranges the column.
  co_await previous;
  // The layout group stays off until the refill is done, because it would override the positions
  // that the slides set.
  orderDisplayVerticalLayoutGroup->SetEnabled(false);
  ReleaseCard(serve.card);
  // AreOrdersExhausted compares this count with the created orders, so the sub level cannot end
  // before this card has gone.
  ++sentOrderCount;
  co_await Seconds(kBeat);
  const RoutineHandle closingUp = StartRoutine(OrderDisplaySortingAnimation(0));
  // This covers a single slide. With several cards to move the column can still be closing up
  // afterwards, which is why Refill receives the handle and waits for it.
  co_await Seconds(orderPositionChangeTime + kBeat);

  // After the game has finished no customer loses patience, and CreateOrderFromData refuses new
  // cards as well.
  if (!GameManager::Instance->isGameFinished) co_await LosePatience();
  co_await Refill(closingUp);
  orderDisplayVerticalLayoutGroup->SetEnabled(true);
  // Refilled cards start hidden, and any that the sorting has not shown appear now at the latest.
  for (const Card& card : listOrderController) card->SetShown(true);
  UpdateOrderCount();
  Track::End(SendOrderTrackKey);
}

Routine OrderManager::LosePatience() {
  std::vector<Card> missed;
  for (const Card& card : listOrderController) {
    // The cards are collected first, because erasing from listOrderController inside this loop
    // would invalidate its iterator.
    if (card->DecreaseOrderHealth()) missed.push_back(card);
  }
  if (missed.empty()) co_return;

  // All of them leave the list now, so that none can be served while it waits for its turn to go.
  for (const Card& card : missed) {
    card->OrderFailed();
    card->orderStatus->UpdateStatus(OrderStatus::State::None);
    std::erase(listOrderController, card);
    ++MissedOrder;
    ++missedInSubLevel_;
  }
  // The list has become shorter, so the skewer has to be rated against the cards that remain.
  RateSkewerAgain();
  for (const Card& card : missed) {
    // A missed customer counts as rate 0 with one mistake per food row: three rows make three
    // mistakes.
    co_await SendCustomerOff({card, 0, static_cast<int>(card->listFoodRowDisplay.size())}, true);
  }
  // The gaps stay open until every farewell is over; the sorting in Refill then closes them in one
  // go.
  for (const Card& card : missed) ReleaseCard(card);
  DialogHandler::Instance->OrderMissed();
  co_await Seconds(kPauseAfterMiss);
}
