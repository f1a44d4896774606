#pragma once

#include <string>

#include "game/foundation/panels/PanelPopupController.h"

class Label;
class VaskIAPButton;
struct LimitedTimeIAPOffer;

// The seasonal offer's popup: its three goods, and its price beside that of a reference product.
class OfferValentinePanel : public PanelPopupController {
 public:
  // Blank for a product that the store does not know, or not yet.
  static std::string GetPrice(const std::string& productID);

  ::PanelPopupType PanelPopupType() const override { return PanelPopupType::ValentinesOffer; }
  void Open() override;
  void OnStart() override { StartRoutine(InitButton()); }
  // Another phone of the account may sell the offer while it shows here: the cloud's answer closes it.
  void OnFrame() override;

  void Populate(const LimitedTimeIAPOffer& offer);
  // The store button makes the purchase on the same press. Only its delivery ends the offer for good.
  void OnClick_Buy();
  void OnPurchaseComplete(VaskIAPButton& button);

  Ref<Label> textHeart, textCoin, textMouth, textOldPrice;
  // Left to this panel to initialise.
  Ref<VaskIAPButton> iapButton;

 private:
  Routine InitButton();
  // Offline the store knows no price, and the offer waits for a start that finds one.
  bool IsPriced() const;
  // A purchase of it that a kill cut off, which the store holds for this popup's button. It ends the offer.
  bool IsOnItsWay() const;
  bool IsBought() const;
  const std::string& ProductId() const;
};
