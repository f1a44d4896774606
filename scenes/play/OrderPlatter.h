#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

// Lays out the foods of an order card as large as their number allows: one has its count beside it, and more stand in
// pairs with their counts on their corners.
class OrderPlatter : public Component {
 public:
  static constexpr float kFoodSize = 116;

  struct Helping {
    Node row, food, count;
  };
  std::vector<Helping> helpings;

  // By now the card has switched off the rows that its order has no use for.
  void OnStart() override;
};
