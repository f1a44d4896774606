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

  void Populate(const LimitedTimeIAPOffer& offer);
  // The store button makes the purchase on the same press. However that ends, the offer is not shown again.
  void OnClick_Buy();

  Ref<Label> textHeart, textCoin, textMouth, textOldPrice;
  // Left to this panel to initialise.
  Ref<VaskIAPButton> iapButton;

 private:
  Routine InitButton();
};
