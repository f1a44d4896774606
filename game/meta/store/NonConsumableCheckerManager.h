#pragma once

#include <vector>

#include "engine/scene/Component.h"

class NonConsumableCheckerController;

// Marks the one-time products that the player owns, on all the buttons under its object, which is a scene's root.
class NonConsumableCheckerManager : public Component {
 public:
  static inline Ref<NonConsumableCheckerManager> Instance;

  void OnCreate() override;
  void OnStart() override { PrepareNonConsumables(); }

  void PrepareNonConsumables();

  // Collected when the manager is created.
  std::vector<Ref<NonConsumableCheckerController>> nonConsumableControllerList;
};
