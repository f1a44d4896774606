#pragma once

#include "game/foundation/events/VaskEventManager.h"
#include "game/services/store/VaskIAPButton.h"

// Sits on a store button that sells coins, and announces its purchases.
class StoreCoinController : public Component {
 public:
  void OnPurchase_Complete(VaskIAPButton& button) {
    VaskEventManager::TriggerEvent(events::kPrepareCoinPurchaseComplete, button.ThisConsumeDatas().at(0).quantity);
  }
};
