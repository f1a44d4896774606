/*
 * Builds the popup for a single product: a stage with its picture and tagline, three cards of
 * goods, a struck-out old price and the buy button. The amounts and the old price are blank labels
 * handed to the panel. The panel also receives the button, and both the click and the completed
 * purchase are bound to it.
 */
#include "game/meta/store/OfferValentinePanel.h"
#include "scenes/shop/ShopPieces.h"
#include "scenes/shop/ShopScreens.h"

namespace {

// Only the caption is set here; the label returned is for the amount. Cards 240 wide at -260, 0
// and 260 leave gaps of 20.
Ref<Label> AddGoods(const Node& body, float x, Sprite icon, const std::string& captionKey) {
  const Node card = kit::Card(body, {x, -180}, {240, 320});
  kit::Icon(card, icon, {0, 72}, 136);
  kit::Text(card, captionKey, kit::kSmall.Sized(30), {0, -96}, {204, 76});
  return kit::Label(card, kit::kNumber.Sized(60), {0, -22});
}

// The stroke is as long as the text, so a blank price has none.
Ref<Label> AddOldPrice(const Node& body, Vec2 position) {
  const auto price = kit::Label(kit::Row(body, position), kit::kHeading.Sized(60));
  const Node stroke = kit::Picture(price->Object(), Sprite::White(), {}, {0, 7}, kit::kTomato)->Object();
  // Anchored to both ends of the label with no width of its own, the stroke follows the text's
  // width.
  stroke->anchorMin.x = 0;
  stroke->anchorMax.x = 1;
  stroke->localAngles.z = 8;
  return price;
}

}  // namespace

void BuildOfferPopup(const Node& root) {
  constexpr char kProduct[] = "OFFER_VALENTINE";
  // Looked up before the popup is made, so a product absent from the catalogue throws before
  // anything is built.
  const ProductDefinition& product = shop::Listing(kProduct);
  const auto [body, panel] = kit::Popup<OfferValentinePanel>(
      root, product.titleKey, {.height = 1500, .width = 920, .order = sorting::kPopupOverPopup});

  const Node stage = kit::Picture(body, "shop/card_rose", {0, 320}, {760, 600})->Object();
  kit::Rays(stage, {0, 50}, 500, kit::kCream);
  kit::Pulse(kit::Icon(stage, product.picture, {0, 60}, 400)->Object());
  kit::Text(stage, "Offer_Tagline", kit::kTitle.Sized(50), {0, -205}, {680, 80});
  shop::Seal(stage, {-285, 205}, 210)->SetKey("Offer_Once");

  panel->textHeart = AddGoods(body, -260, "ui/heart_infinite", "Offer_Hearts");
  panel->textCoin = AddGoods(body, 0, "shop/coins_3", "Store_Coins");
  panel->textMouth = AddGoods(body, 260, "board/mouth", "Goods_Mouth");
  panel->textOldPrice = AddOldPrice(body, {0, -405});

  panel->iapButton = shop::BuyButton(body, kProduct, {0, -555}, {540, 180});
  panel->iapButton->manuelInit = true;
  // BuyButton passes an empty click callback, so the panel's handler is added to the underlying
  // Button here.
  panel->iapButton->Object()->Get<Button>()->onClick.Add(Bind(panel, &OfferValentinePanel::OnClick_Buy));
  panel->iapButton->onPurchaseComplete.Add(Bind(panel, &OfferValentinePanel::OnPurchaseComplete));
}
