/*
 * Keeps the queue of orders and notices when it has run out. Loading drops empty entries and
 * settles random foods and amounts; createdOrderCount then walks through listOrderData and on into
 * extraOrders_. UpdateOrderCount shows what is left and, once every created order is sent or
 * missed, starts CloseOrders, which waits for play to settle before it ends the sub level. A
 * purchase resumes the level and lengthens the queue.
 */
#include "game/level/orders/OrderManager.h"

#include "engine/ui/Label.h"
#include "game/board/grid/FoodChanceManager.h"
#include "game/board/vrell/VrellManager.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/foundation/util/Extension.h"
#include "game/level/cards/OrderController.h"
#include "game/level/flow/GameManager.h"
#include "game/level/targets/CanvasFoodTransition.h"

namespace {

constexpr int kMostRedraws = 100;

}  // namespace

void OrderManager::OnEnable() {
  VaskEventManager::StartListening(events::kOnCompleteShifting, this, &OrderManager::OnCompleteShifting);
  VaskEventManager::StartListening(events::kOnPurchaseExtraOrder, this, &OrderManager::OnPurchaseExtraOrder);
  VaskEventManager::StartListening(events::kTrackCompleted, this, &OrderManager::OnTrackCompleted);
}

void OrderManager::OnDisable() {
  VaskEventManager::StopListening(events::kOnCompleteShifting, this, &OrderManager::OnCompleteShifting);
  VaskEventManager::StopListening(events::kOnPurchaseExtraOrder, this, &OrderManager::OnPurchaseExtraOrder);
  VaskEventManager::StopListening(events::kTrackCompleted, this, &OrderManager::OnTrackCompleted);
}

void OrderManager::LoadOrderSettings(const LevelData& levelData) {
  // The narrower of the level's and the skewer's limits holds: 2 to 8 against 3 to 6 gives 3 to 6.
  // This has to run before LoadOrderData, which draws missing amounts from the range.
  minFoodAmountInOrder = std::max(levelData.minFoodAmountInOrder, VrellManager::Instance->minVrellSize);
  maxFoodAmountInOrder = std::min(levelData.maxFoodAmountInOrder, VrellManager::Instance->maxVrellSize);
}

void OrderManager::LoadOrderData(const LevelData& levelData) {
  // Searching by tag also finds cards that have left listOrderController, such as one whose
  // customer is on the way out.
  for (const Node& card : Scenes::FindWithTag(OrderController::kTag)) card->Destroy();
  listOrderController.clear();
  missedInSubLevel_ = 0;
  listOrderData = GetListCleanOrderData(levelData.listOrderData);
  Log::Info("OrderData is loaded");
}

std::optional<OrderData> OrderManager::GetCleanOrderData(OrderData order) const {
  std::vector<FoodIngredientsData>& entries = order.listFoodIngredientData;
  std::erase_if(entries, [](const auto& entry) { return entry.isFoodEmpty; });
  // Joker counts as taken, so a random entry does not draw it. The fixed foods are added before
  // any draw, so that a random entry cannot repeat one that stands later in the order.
  std::vector<FoodType> taken{FoodType::Joker};
  for (const auto& entry : entries) {
    if (!entry.isFoodRandom) taken.push_back(entry.foodType);
  }

  // The old entries are moved out and those that are kept go back in. `entries` refers into
  // `order`, so the order returned below holds the result.
  for (FoodIngredientsData entry : std::exchange(entries, {})) {
    if (entry.foodCount == 0) entry.foodCount = Random::Range(minFoodAmountInOrder, maxFoodAmountInOrder);
    if (entry.isFoodRandom) {
      const std::vector<FoodType> candidates = FoodChanceManager::Instance->GetAvailableFoodList(taken);
      // With no food left to draw, the entry is dropped and the order becomes shorter.
      if (candidates.empty()) continue;
      // The drawn food is marked as taken at once, so two random entries of an order differ.
      entry.foodType = taken.emplace_back(Extension::GetRandom(candidates));
    }
    entries.push_back(entry);
  }
  return entries.empty() ? std::nullopt : std::optional(order);
}

std::vector<OrderData> OrderManager::GetListCleanOrderData(const std::vector<OrderData>& orders) const {
  std::vector<OrderData> cleaned;
  for (const OrderData& order : orders) {
    if (auto clean = GetCleanOrderData(order)) cleaned.push_back(std::move(*clean));
  }
  return cleaned;
}

const OrderData* OrderManager::NextOrder() const {
  // One index runs over both lists: with 10 orders and 2 extra ones, 11 leads to extraOrders_[1]
  // and 12 gives null.
  const size_t index = createdOrderCount;
  if (index < listOrderData.size()) return &listOrderData[index];
  return createdOrderCount < OrderCount() ? &extraOrders_[index - listOrderData.size()] : nullptr;
}

void OrderManager::UpdateOrderCount() {
  textOrderCount->SetNumber(OrderCount() - createdOrderCount);
  // Several calls can find the orders exhausted, and the check on closing_ keeps them from
  // starting a second wait.
  if (AreOrdersExhausted() && !closing_.IsRunning()) closing_ = StartRoutine(CloseOrders());
}

bool OrderManager::AreOrdersExhausted() const {
  // A served card leaves the list before sentOrderCount rises, so an empty column alone is not
  // enough. With 8 created, 6 sent and 2 missed, all are accounted for.
  return !HasOrdersLeft() && sentOrderCount + missedInSubLevel_ == createdOrderCount;
}

// The last cascade, or an icon still in the air, may yet win the level.
Routine OrderManager::CloseOrders() {
  co_await NextFrame();
  co_await Until([this] {
    return !IsServing() && !CanvasFoodTransition::Instance->IsFlying() && !GameManager::Instance->IsInputLocked();
  });
  // Orders can be added during the wait, so the condition has to hold again.
  if (AreOrdersExhausted()) GameManager::Instance->EndSubLevel();
}

// The extra orders join the end of the queue, so that those without room wait their turn like any other.
void OrderManager::OnPurchaseExtraOrder(int purchaseAmount) {
  if (GameManager::Instance->isGameFinished) return;
  GameManager::Instance->ResumeLevel();

  const auto draw = [this] { return Random::Range(0, static_cast<int>(listOrderData.size())); };
  std::vector<int> picks;
  for (int i = 0; i < purchaseAmount; ++i) {
    int pick = draw();
    // Picks differ as long as the orders allow it. Buying 5 with only 3 orders makes repeats
    // unavoidable, and the limit on redraws then accepts one instead of looping forever.
    for (int redraws = 0; redraws < kMostRedraws && std::ranges::count(picks, pick) > 0; ++redraws) pick = draw();
    picks.push_back(pick);
    extraOrders_.push_back(listOrderData.at(pick));
    // OrderCount relies on this number, so it must grow together with extraOrders_ for NextOrder
    // to stay within the list.
    ++createdExtraOrderCount;
  }
  // A successful request updates the count itself; a refused one, as with a full column, leaves
  // the new total to be shown here.
  if (!CreateOrderFromData(true, false)) UpdateOrderCount();
}
