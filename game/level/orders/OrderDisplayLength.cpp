/*
 * Works out the column's height from fixed card heights rather than from the laid-out cards, so an
 * order can be measured before its card exists.
 */
#include "game/level/orders/OrderDisplayLength.h"

#include "engine/ui/LayoutGroup.h"
#include "game/level/cards/OrderController.h"
#include "game/level/orders/OrderManager.h"

int OrderDisplayLength::GetHeight(const OrderData& order) {
  return order.IsCombo() ? ComboHeight : OrderHeights.at(order.GetTotalFoodTypeCount());
}

float OrderDisplayLength::GetTotalHeight() const {
  const auto& cards = OrderManager::Instance->listOrderController;
  if (cards.empty()) return 0;
  // The loop adds a spacing per card, one more than there are gaps, so one is taken off first.
  // Paddings of 5 and 5, a spacing of 10 and cards of 244 and 344 give 608.
  float height = verticalLayout->padding.top + verticalLayout->padding.bottom - verticalLayout->spacing;
  for (const auto& card : cards) height += static_cast<float>(GetHeight(card->orderData)) + verticalLayout->spacing;
  return height;
}

bool OrderDisplayLength::IsEnoughHeight(const OrderData& order) const {
  return maxHeight->Size().y >= GetTotalHeight() + static_cast<float>(GetHeight(order)) + verticalLayout->spacing;
}
