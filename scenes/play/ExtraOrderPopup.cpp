/*
 * Builds the popup that offers extra orders for a price or for watching an ad. The labels start
 * blank, and the panel gets them along with the text keys for two of them.
 */
#include "game/level/popups/ExtraOrderPopup.h"

#include "scenes/play/PlayPieces.h"
#include "scenes/play/PlayScreens.h"

void BuildExtraOrderPopup(const Node& root) {
  const auto [body, panel] = kit::Popup<ExtraOrderPopup>(root, "ExtraOrder_Title", {.height = 1180, .closable = false});
  // The popup is made without its standard cross, so that this one can go through the panel's own
  // OnClick_Close.
  kit::CloseButton(body, Bind(panel, &ExtraOrderPopup::OnClick_Close));
  kit::Rays(body, {0, 250}, 560);
  kit::Bob(kit::Icon(body, "shop/extra_orders", {-30, 250}, 360)->Object());
  panel->extraOrderCountText = kit::Label(body, kit::kHuge.Sized(130), {220, 250}, {220, 0});

  panel->infoTextStringData = "ExtraOrder_Info";
  panel->infoText = kit::Label(body, kit::kBody, {0, -30}, {720, 140});
  panel->priceText = kit::PriceButton(body, {0, -210}, Bind(panel, &ExtraOrderPopup::OnClick_Buy), {600, 160});
  panel->adTextStringData = "ExtraOrder_Ad";
  panel->adText = kit::AdButton(body, {0, -400}, Bind(panel, &ExtraOrderPopup::OnClick_BuyWithAd), {600, 160});
}
