/*
 * Runs a card while its customer waits. Populate copies the order in and lays out the rows, after
 * which the health in that copy drives the bar, its colour and the mood picture through
 * UpdateState. A press hands the card to OrderManager.
 */
#include "game/level/cards/OrderController.h"

#include "engine/core/EnumNames.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/catalogues/SpriteManager.h"
#include "game/level/cards/DisplayOrderPatientBar.h"
#include "game/level/cards/OrderDisplay.h"
#include "game/level/orders/OrderDisplayLength.h"
#include "game/level/orders/OrderManager.h"
#include "game/level/score/ScoreManager.h"

void OrderController::Populate(OrderData order) {
  orderData = std::move(order);
  const auto& entries = orderData.listFoodIngredientData;
  for (size_t i = 0; i < listFoodRowDisplay.size(); ++i) {
    listFoodRowDisplay[i]->Object()->SetActive(i < entries.size());
    // Rows beyond the order are hidden. An entry with no count keeps its row active but leaves it
    // unfilled.
    if (i >= entries.size() || entries[i].foodCount <= 0) continue;
    const FoodType food = entries[i].foodType;
    listFoodRowDisplay[i]->Populate(entries[i].foodCount, SpriteManager::Instance->GetOrderFoodSprite(food), food);
  }
  orderDisplay->SetHeight(static_cast<float>(OrderDisplayLength::GetHeight(orderData)));
  // Must precede UpdateState: until the bar knows the full health it divides by 1, and any health
  // from 1 up would look full.
  displayOrderPatientBar->Prepare();
  UpdateState();
  UpdateOrderScore();
}

void OrderController::ShowAsCombo(Color backLight) {
  for (const auto& row : listFoodRowDisplay) row->foodCountText->Object()->SetActive(false);
  backLightImage->color = backLight;
}

void OrderController::SetShown(bool shown) {
  canvasGroup->alpha = shown ? 1 : 0;
  canvasGroup->blocksTouches = shown;
}

void OrderController::UpdateState() {
  const OrderProcessState mood = OrderStateManager::Instance->GetState(orderData.health);
  displayOrderPatientBar->UpdatePatientBar(orderData.health);
  displayOrderPatientBar->patientBarImage->color = GetStateColorForHealth(mood);
  moodImage->sprite = moodSprites.at(Index(mood));
}

bool OrderController::DecreaseOrderHealth() {
  --orderData.health;
  UpdateState();
  // True just on the step from 1 to 0; a further call goes below zero and answers false.
  return orderData.health == 0;
}

int OrderController::GetOrderScore() {
  // Worked out afresh, so a change of perFoodScore since Populate counts. At 10 per food, an order
  // of three foods gives 30.
  UpdateOrderScore();
  return score_;
}

void OrderController::UpdateOrderScore() {
  score_ = ScoreManager::Instance->perFoodScore * orderData.GetTotalFoodCount();
}

Color OrderController::GetStateColorForHealth(OrderProcessState state) {
  switch (state) {
    case OrderProcessState::UnPatient:
      return {1, 0, 0, 1};
    case OrderProcessState::Angry:
      return {1, 0.92156863f, 0.015686275f, 1};
    case OrderProcessState::Patient:
      return {0, 1, 0, 1};
  }
  // Reached by a value outside the three states, since each of them returns above.
  ThrowOutOfRange("state", state);
}

void OrderController::OnClick_Button() { OrderManager::Instance->SendOrder(this); }

void OrderController::OrderFailed() { orderButton->SetInteractable(false); }
