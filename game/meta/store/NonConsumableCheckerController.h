#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Button;
class Label;

// The button of a one-time product, which turns into a tick once the player owns it.
class NonConsumableCheckerController : public Component {
 public:
  // Each name is a product id.
  enum class NonConsumableDefinitions { REMOVE_ADS_LITE, REMOVE_ADS_ALL, TIP_BOX_1, TIP_BOX_2, TIP_BOX_3 };

  void SetPurchased();

  NonConsumableDefinitions productID = NonConsumableDefinitions::REMOVE_ADS_LITE;
  Ref<Button> buyButton;
  Ref<Label> priceText;
  Sprite purchasedButtonSprite;
};
