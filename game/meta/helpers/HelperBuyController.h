#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/data/GoodsTypes.h"
#include "game/foundation/util/MyTimer.h"

class Button;
class Image;
class Label;
class PowerUpAmountDisplay;
class VaskIAPButton;

// One row of the power-up or the support store. It sells its helper for coins, after a confirmation, or gives it for
// an ad, after which that offer rests for twenty minutes.
class HelperBuyController : public Component {
 public:
  using HelperType = ::HelperType;

  static std::string GetStringFormat(int64_t value) { return TimeText::TwoDigits(value); }

  void OnEnable() override;
  void OnStart() override { RemoteFetched(); }
  void OnDisable() override;

  // Shows the ad offer as available, or counts down its rest. A store calls it as it opens.
  void Populate();
  void RemoteFetched();
  void UpdateAmount();

  void OnClick_BuyWithCoin();
  void OnClick_BuyWithAd();
  void AdRewarded();
  void AdFailed();
  void OnPurchase_Complete(VaskIAPButton& button);

  HelperType helperType = HelperType::PowerUp;
  ConsumeType consumeType = ConsumeType::powerup_mouth;
  Ref<PowerUpAmountDisplay> powerUpAmountDisplay;
  Ref<Image> grayedAdButtonImage, grayedAdIconImage;
  Ref<Button> buyWithCoinButton, buyWithAdButton;
  // Of `freeAmountText`.
  Color colorActive, colorInactive;
  Ref<Label> freeAmountText, remainText, freeText;
  // Optional.
  Ref<Label> coinPriceText, coinQuantityText, adQuantityText;
  std::string helperNameData;

 private:
  Routine DisplayTimer(MyTimer timer);

  AdRewardType adRewardType_ = AdRewardType::PUMouth;
  int coinPrice_ = 0, coinQuantity_ = 0, adQuantity_ = 0;
};
