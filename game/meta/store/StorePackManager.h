#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class StorePackDisplayManager;
struct ConsumeData;

// Keeps the pack cards under its object, which is a scene's root, in step with what the store's products grant.
class StorePackManager : public Component {
 public:
  void OnCreate() override;
  void OnStart() override { PrepareDisplay(); }

  void PrepareConsumableData(const ConsumeData& consumeData, const std::string& productId);
  void PrepareDisplay();

  // Collected when the manager is created. Each store of the scene has a card for every pack, in the packs' order.
  std::vector<Ref<StorePackDisplayManager>> storePackDisplayManagerList;
};
