#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "game/level/data/OrderData.h"

class VerticalLayoutGroup;

inline namespace Order {

// Knows how high each card is, and whether one more fits in the column.
class OrderDisplayLength : public Component {
 public:
  // By the number of different foods.
  static constexpr std::array OrderHeights{0, 244, 344, 467, 590};
  static constexpr int ComboHeight = 340;

  Node maxHeight;
  Ref<VerticalLayoutGroup> verticalLayout;

  static int GetHeight(const OrderData& order);
  float GetTotalHeight() const;
  bool IsEnoughHeight(const OrderData& order) const;
};

}  // namespace Order
