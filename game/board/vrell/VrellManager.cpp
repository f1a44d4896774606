/*
 * Turns the selected chain into a tally of foods and brings the skewer display, the order cards
 * and the obstacles into line with it. UpdateVrell drives this: it rebuilds the tally first,
 * because the card ratings and row ticks are computed from it, and then collects the perfect cards
 * for the priority animation. An empty chain goes through ClearVrell instead.
 */
#include "game/board/vrell/VrellManager.h"

#include "game/board/grid/GridManager.h"
#include "game/board/obstacles/ObstacleManager.h"
#include "game/board/tile/TileController.h"
#include "game/board/vrell/VrellDisplay.h"
#include "game/level/cards/OrderController.h"
#include "game/level/cards/OrderStatus.h"
#include "game/level/data/LevelData.h"
#include "game/level/orders/OrderManager.h"
#include "game/level/orders/PanelOrderDisplayPriorityAnimation.h"

namespace {

constexpr int kDefaultMinSize = 1, kDefaultMaxSize = 8;

// An all-you-can-eat order asks for as many foods as the skewer holds.
void StretchCombo(OrderData& order, int foodCount) {
  int sum = 0;
  for (FoodIngredientsData& entry : order.listFoodIngredientData) {
    sum += foodCount;
    // Building the entry anew also resets its flags. The lower bound of 1 keeps an entry from
    // asking for nothing, as the rating divides by the order's total.
    entry = {entry.foodType, std::max(sum, 1)};
  }
}

}  // namespace

void VrellManager::LoadVrellSettings(LevelData& levelData) {
  if (levelData.minVrellSize == 0) levelData.minVrellSize = kDefaultMinSize;
  if (levelData.maxVrellSize <= 0) levelData.maxVrellSize = kDefaultMaxSize;
  minVrellSize = levelData.minVrellSize;
  maxVrellSize = levelData.maxVrellSize;
  // Comes after the defaults are filled in, so a level without a maximum shows 8 slots, not none.
  display->SetCapacity(maxVrellSize);
}

int VrellManager::GetTotalFoodCount() const {
  int total = 0;
  for (const FoodIngredientsData& entry : listFoodIngredientInVrell_) total += entry.foodCount;
  return total;
}

void VrellManager::CreateVrell() {
  auto& entries = listFoodIngredientInVrell_;
  entries.clear();
  std::vector<FoodType> threaded;
  for (const Tile& tile : GridManager::Instance->selectedTileList) {
    auto entry = std::ranges::find(entries, tile->Food(), &FoodIngredientsData::foodType);
    // A new entry starts at 0 and is counted just below. Meat, Onion, Meat gives Meat 2 and Onion
    // 1, while threaded keeps all three in chain order.
    if (entry == entries.end()) entry = entries.insert(entry, {tile->Food()});
    ++entry->foodCount;
    threaded.push_back(tile->Food());
  }
  display->Show(threaded);
}

void VrellManager::UpdateVrell() {
  OrderManager& orders = *OrderManager::Instance;
  std::vector<int> perfectCards;
  if (GridManager::Instance->selectedTileList.empty()) {
    ClearVrell();
  } else {
    CreateVrell();
    for (int i = 0; i < std::ssize(orders.listOrderController); ++i) {
      if (UpdateCard(orders.listOrderController[i])) perfectCards.push_back(i);
    }
    ObstacleManager::Instance->CheckObstacleNearVrell();
  }
  // Runs for an empty chain too, then with no perfect cards.
  StartRoutine(orders.panelOrderDisplayPriorityAnimation->SetPriority(perfectCards));
}

bool VrellManager::UpdateCard(const Ref<OrderController>& card) {
  OrderData& order = card->orderData;
  const bool isCombo = order.IsCombo();
  if (isCombo) StretchCombo(order, GetTotalFoodCount());

  // The exact comparison holds because a perfect skewer divides equal numbers, such as 4 / 4. A
  // combo must be stretched before this, or it would be rated against its old count.
  const bool isPerfect = GetOrderValidationRate(order) == 1;
  // A single food is no feast: a combo card comes forward for it, but gets no tick.
  const bool showsTick = isPerfect && !(isCombo && GetTotalFoodCount() == 1);
  const auto tick = GetJokerCount() > 0 ? OrderStatus::State::Joker : OrderStatus::State::Normal;
  card->orderStatus->UpdateStatus(showsTick ? tick : OrderStatus::State::None);
  CheckFoodRows(card);
  return isPerfect;
}

void VrellManager::ClearVrell() {
  // Emptied before the cards are checked, so that their rows count no foods and lose their ticks.
  listFoodIngredientInVrell_.clear();
  display->Show({});
  for (const auto& card : OrderManager::Instance->listOrderController) {
    CheckFoodRows(card);
    card->orderStatus->UpdateStatus(OrderStatus::State::None);
  }
  ObstacleManager::Instance->CheckObstacleNearVrell();
}
