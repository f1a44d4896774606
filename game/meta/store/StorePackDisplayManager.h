#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/data/GoodsTypes.h"

class Label;
class StorePackDisplayController;
struct StorePack;

// One bundle's card: its coins, and a cell for each of its other contents.
class StorePackDisplayManager : public Component {
 public:
  void PrepareDisplay(const StorePack& storePack);
  void OnPurchaseComplete();

  std::vector<Ref<StorePackDisplayController>> storePackDisplayControllerList;
  Ref<Label> coinAmount;

 private:
  StoreBundleType storeBundleType_ = StoreBundleType::Dumo;
};
