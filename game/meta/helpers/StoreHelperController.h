#pragma once

#include "engine/scene/Component.h"
#include "game/meta/helpers/HelperKind.h"

class VaskIAPButton;

// Sits on a store button that sells one helper for money, and announces its purchases.
class StoreHelperController : public Component {
 public:
  void OnPurchase_Complete(VaskIAPButton&) {
    const bool isSupport = helperType == HelperType::Support;
    HelperKind::AnnouncePurchase(helperType, isSupport ? static_cast<int>(supportType) : static_cast<int>(powerUpType));
  }

  HelperType helperType = HelperType::PowerUp;
  PowerUpType powerUpType = PowerUpType::Mouth;
  SupportType supportType = SupportType::Bomb;
};
