#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Label;

// The count badge of a power-up's button or of a store row. Its owner fills it.
class PowerUpAmountDisplay : public Component {
 public:
  Ref<Button> buyButton;
  Ref<Image> amountBackgroundImage;
  Ref<Label> amountText;
};
