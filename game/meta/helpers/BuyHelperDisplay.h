#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/GoodsTypes.h"

class Image;
class Label;

// Asks the player to confirm a purchase of helpers for coins, and carries it out.
class BuyHelperDisplay : public Component {
 public:
  struct HelperColors {
    ConsumeType consumeType;
    Color color;
  };

  static inline Ref<BuyHelperDisplay> Instance;

  void OnCreate() override { Instance = this; }

  // Replaces the purchase that waits for its confirmation.
  void Prepare(ConsumeType consumeType, int coinPrice, int coinQuantity, const std::string& helperName);
  void OnClick_Buy();

  Ref<Image> helperImage;
  Ref<Label> helperNameText, amountText, priceText;
  std::vector<HelperColors> helperNameColors;

 private:
  void UpdateNameText(const std::string& helperName);

  ConsumeType consumeType_ = ConsumeType::coin;
  int coinPrice_ = 0, coinQuantity_ = 0;
};
