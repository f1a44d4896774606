// Helpers for coins or an ad: the row that sells one, the support store and the confirmation.

#include "game/board/powerups/PowerUpAmountDisplay.h"
#include "game/meta/helpers/BuyHelperDisplay.h"
#include "game/meta/helpers/BuyHelperPanel.h"
#include "game/meta/helpers/HelperBuyController.h"
#include "game/meta/helpers/HelperKind.h"
#include "game/meta/helpers/SupportStorePanel.h"
#include "scenes/shop/ShopPieces.h"
#include "scenes/shop/ShopScreens.h"

namespace {

// Ties a consume type to its texts and its colour. The rows use the name, and the confirmation
// uses the colour.
struct HelperLook {
  ConsumeType kind;
  // Its texts are "Goods_<name>" and "Helper_<name>".
  const char* name;
  Color color;
};

// BuildHelperRow uses the result of its search here directly, so any kind passed to it must have
// an entry.
constexpr std::array<HelperLook, 5> kLooks{{{ConsumeType::powerup_mouth, "Mouth", Color::Hex(0xFF7A66)},
                                            {ConsumeType::powerup_pan, "Pan", kit::kSaffron},
                                            {ConsumeType::powerup_hat, "Hat", Color::Hex(0xC08BF0)},
                                            {ConsumeType::support_bomb, "Bomb", Color::Hex(0xFF9A5C)},
                                            {ConsumeType::support_joker, "Joker", Color::Hex(0x6FDDE0)}}};

// Both buttons read: how many, in exchange for what.
constexpr Vec2 kButtonSize{350, 132};
// The three parts sit side by side within the button's half width of 175: the quantity spans -152
// to -72, the icon -70 to 2, and the cost 5 to 151. Widening one means moving the others.
constexpr Vec2 kQuantityPlace{-112, 9}, kIconPlace{-34, 9}, kCostPlace{78, 9};
constexpr float kIconSize = 72;

// The button is made with an empty text, and its own label is then moved left and narrowed to hold
// the quantity. The icon and the cost are added by the caller.
kit::ButtonParts OfferButton(const Node& card, std::string name, float x, kit::Tone tone, Callback<> onClick) {
  const kit::ButtonParts button = kit::TextButton(card, "", {x, -74}, std::move(onClick), {tone, kButtonSize});
  button.node->name = std::move(name);
  button.label->Object()->anchoredPosition = kQuantityPlace;
  button.label->Object()->SetSize({80, 80});
  return button;
}

// Gives a blank label on the right of the button. The caller keeps it, to be filled with a price
// or another text.
Ref<Label> Cost(const Node& button) { return kit::Label(button, kit::kNumber, kCostPlace, {146, 80}); }

void AddCoinOffer(const Node& card, const Ref<HelperBuyController>& row) {
  const auto button =
      OfferButton(card, "BuyWithCoin", -182, kit::Tone::Saffron, Bind(row, &HelperBuyController::OnClick_BuyWithCoin));
  row->buyWithCoinButton = button;
  row->coinQuantityText = button.label;
  kit::Icon(button, "ui/coin", kIconPlace, kIconSize);
  row->coinPriceText = Cost(button);
}

// Builds the active and the inactive look of the ad button on top of each other and hands the
// parts to the row's controller.
void AddAdOffer(const Node& card, const Ref<HelperBuyController>& row) {
  const auto button =
      OfferButton(card, "BuyWithAd", 182, kit::Tone::Turquoise, Bind(row, &HelperBuyController::OnClick_BuyWithAd));
  // The inactive look has its own grey background and icon, so the button is left without a group
  // to dim.
  button.button->dimmedGroup = nullptr;
  row->buyWithAdButton = button;
  row->grayedAdButtonImage = kit::Picture(button, "ui/button_grey", {}, kButtonSize);
  // The grey background is added after the label and would cover it, so it is moved to the bottom
  // of the button.
  row->grayedAdButtonImage->Object()->SetSiblingIndex(0);
  // Both fields share one label, so a text written through one replaces what the other wrote.
  row->freeAmountText = row->adQuantityText = button.label;
  row->colorInactive = Color::Hex(0xCFC8C2);
  kit::Icon(button, "ui/icon_ad", kIconPlace, kIconSize);
  // Lies exactly over the coloured icon, and hides it while it is shown.
  row->grayedAdIconImage = kit::Icon(button, "ui/icon_ad", kIconPlace, kIconSize);
  row->grayedAdIconImage->color = row->colorInactive;
  row->freeText = Cost(button);
  row->freeText->SetKey("Kit_Free");
  // Stands on the same spot as freeText, so the two texts would run into each other if both were
  // visible.
  row->remainText = Cost(button);
}

}  // namespace

// The controller gets its helper type, consume type and name key first, then the labels and
// buttons as the offers are built. For the pan, the keys are "Goods_Pan" and "Helper_Pan".
Ref<HelperBuyController> BuildHelperRow(const Node& parent, ConsumeType kind) {
  const HelperKind& helper = HelperKind::Of(kind);
  const std::string name = std::ranges::find(kLooks, kind, &HelperLook::kind)->name;
  const Node card = kit::Card(parent, {}, kHelperRowSize);
  card->name = "Helper " + name;
  const auto row = card->Add<HelperBuyController>();
  row->helperType = helper.helperType;
  row->consumeType = kind;
  row->helperNameData = "Goods_" + name;

  kit::Icon(card, helper.Picture(), {-285, 72}, 140);
  row->powerUpAmountDisplay = card->Add<PowerUpAmountDisplay>();
  row->powerUpAmountDisplay->amountText = kit::CountBadge(card, {-222, 30}, 66);
  kit::Text(card, row->helperNameData, kit::kHeading.Sized(48).Left(), {92, 112}, {520, 64});
  kit::Text(card, "Helper_" + name, kit::kSmall.Sized(32).Left().Top(), {92, 38}, {520, 84});
  AddCoinOffer(card, row);
  AddAdOffer(card, row);
  return row;
}

// It lies over the picker's popup, and the confirmation over it.
void shop::BuildSupportStore(const Node& root) {
  const auto [body, panel] = kit::Popup<SupportStorePanel>(
      root, "Support_StoreTitle", {.height = 900, .width = 920, .order = sorting::kPopupOverPopup});
  const Node column = kit::Column(body, {0, -25});
  // The list keeps the rows in the order in which they stand in the column, joker first.
  panel->list = {BuildHelperRow(column, ConsumeType::support_joker), BuildHelperRow(column, ConsumeType::support_bomb)};
}

void shop::BuildHelperConfirmation(const Node& root) {
  const auto [body, panel] = kit::Popup<BuyHelperPanel>(
      root, "Helper_Confirm", {.height = 960, .width = 800, .order = sorting::kPopupOverPopup + 10});
  const auto display = body->Add<BuyHelperDisplay>();
  kit::Rays(body, {0, 150}, 500);
  // The picture is left empty, as are the amount and the name below, because one popup serves all
  // the helpers.
  display->helperImage = kit::Icon(body, {}, {0, 150}, 260);
  display->amountText = Seal(body, {160, 70}, 150, -10);
  // Replaces the style set by Seal, which would give a size of 150 * 0.32 = 48 and wrap the text.
  display->amountText->style = kit::kTitle.Sized(62).text;
  display->helperNameText = kit::Label(body, kit::kTitle, {0, -90}, {620, 100});
  // Hands the colours over as pairs of kind and colour, so they are looked up by kind and the
  // order of kLooks does not matter.
  for (const HelperLook& look : kLooks) display->helperNameColors.push_back({look.kind, look.color});
  const kit::ButtonParts confirm = kit::PriceButton(body, {0, -280}, Bind(display, &BuyHelperDisplay::OnClick_Buy));
  confirm.node->name = "Confirm";
  display->priceText = confirm;
}
