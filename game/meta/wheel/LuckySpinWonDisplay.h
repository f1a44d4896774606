#pragma once

#include <string>

#include "engine/scene/Component.h"

class Button;
class Image;
class Label;
struct LuckySpinPrizeInfo;

// Grants the wheel's prize and fills the won popup with it. Once in each visit of the main menu, an ad earns another
// spin from here.
class LuckySpinWonDisplay : public Component {
 public:
  void Prepare(const LuckySpinPrizeInfo& prize);
  void ShowConsumedObject() const;
  void ReleaseConsumedObject();
  void OnClick_Continue();
  void OnClick_SpinWithAd();

  Ref<Button> buttonAd;
  Ref<Image> rewardImage;
  // The parent of a prize's own asset.
  Node purchasedObject;
  // `amountText` is the sign before the amount, which a span of time goes without.
  Ref<Label> rewardAmountText, amountText, rewardNameText, adSpinText;
  std::string adSpinDataString;
  bool getFromAd = false;

 private:
  void AdRewarded();
  void AdFailed();

  Node consumedObject_;
};
