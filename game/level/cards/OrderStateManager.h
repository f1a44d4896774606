#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "game/data/LevelTypes.h"

inline namespace Order {

// Tells a customer's mood from the patience they have left.
class OrderStateManager : public Component {
 public:
  static inline Ref<OrderStateManager> Instance;

  // The most patience that each mood covers. The last is also a full bar.
  std::array<int, 3> healthState{2, 4, 6};

  void OnCreate() override { Instance = this; }

  OrderProcessState GetState(int health) const {
    if (health <= healthState[0]) return OrderProcessState::UnPatient;
    return health <= healthState[1] ? OrderProcessState::Angry : OrderProcessState::Patient;
  }
};

}  // namespace Order
