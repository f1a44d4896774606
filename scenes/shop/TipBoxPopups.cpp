/*
 * Builds two popups: one that pays out the tip box, with or without an ad, and one that lists the
 * upgrades. Each builder makes its popup first, then fills the body and stores the labels and
 * controllers in the panel, which has to fill in the changing texts through them. The payout
 * buttons and the booster card come from helpers that return just the part the panel needs to
 * keep.
 */
#include "game/meta/tipbox/TipBoxBoosterDisplay.h"
#include "game/meta/tipbox/TipBoxPanel.h"
#include "game/meta/tipbox/TipBoxUpgradePanel.h"
#include "scenes/shop/ShopPieces.h"
#include "scenes/shop/ShopScreens.h"

namespace {

// A button whose text goes on with a coin and the amount, which it answers.
Ref<Label> PayoutButton(const Node& body, std::string key, float y, Callback<> onClick, kit::Tone tone, Sprite icon) {
  // The helper returns the amount's label and not the button, because the caller has already bound
  // the tap and only the number still changes.
  const kit::ButtonParts button =
      kit::TextButton(body, std::move(key), {0, y}, std::move(onClick), {tone, {700, 160}, icon});
  // The icon's parent is the row that holds the button's contents, so the coin and amount added
  // there line up after the text.
  const Node row = button.icon->Object()->Parent();
  // The text is held to 240 and the amount to 190. With the coin's 84 that makes 514 of the
  // button's 700, and the rest is left for the icon and gaps.
  button.label->Object()->Get<SizeFitter>()->maxWidth = 240;
  kit::Icon(row, "ui/coin", {}, 84);
  const auto amount = kit::Label(row, kit::kButtonText.Sized(66), {}, {0, 100});
  amount->Object()->Get<SizeFitter>()->maxWidth = 190;
  return amount;
}

Ref<TipBoxBoosterDisplay> AddBooster(const Node& body, Vec2 position) {
  const Node card = kit::Picture(body, "shop/card_purple", position, {210, 300})->Object();
  const auto booster = card->Add<TipBoxBoosterDisplay>();
  kit::Text(card, "TipBox_Bonus", kit::kCaption.Sized(34), {0, 104});
  kit::Icon(card, "shop/tip_box_large", {0, 28}, 124);
  booster->percentText = kit::Label(card, kit::kNumber.Colored(Color::Hex(0xFFE270)), {0, -38});
  booster->remainText = kit::Label(card, kit::kCaption.Sized(32), {0, -90}, {170, 46});
  // The card starts hidden, with all its labels already in place, so showing the booster takes no
  // more than activating it.
  card->SetActive(false);
  return booster;
}

void BuildTipBox(const Node& root) {
  // The popup is made without a way to close it, so the player goes on through its own buttons.
  const auto [body, panel] = kit::Popup<TipBoxPanel>(root, "TipBox_Title", {.height = 1500, .closable = false});
  kit::Rays(body, {0, 410}, 560);
  kit::Pulse(kit::Icon(body, "shop/tip_box_default", {0, 420}, 400)->Object(), 0.04f, 1.6f);
  panel->boosterDisplay = AddBooster(body, {275, 400});
  panel->descriptionString = "TipBox_Description";
  panel->descriptionText = kit::Label(body, kit::kBody, {0, 115}, {740, 190});

  const Node well = kit::Inset(body, {0, -105}, {740, 200});
  kit::Icon(well, "shop/tip_box_large", {-275, 4}, 160);
  kit::Text(well, "TipBox_WantMore", kit::kHeading.Sized(38).Left(), {-70, 0}, {230, 150});
  kit::TextButton(well, "TipBox_Upgrade", {205, 0}, Bind(panel, &TipBoxPanel::OnClick_UpgradeTipBox),
                  {kit::Tone::Wood, {290, 134}});

  panel->collectAmountText = PayoutButton(body, "TipBox_Collect", -345, Bind(panel, &TipBoxPanel::OnClick_Collect),
                                          kit::Tone::Green, "ui/icon_check");
  panel->collectWithAdAmountText = PayoutButton(
      body, "TipBox_Watch", -555, Bind(panel, &TipBoxPanel::OnClick_CollectWithAd), kit::Tone::Turquoise, "ui/icon_ad");
  // The button below is centred at -555 and measures 700 by 160, so its top right corner is at
  // 350, -475. The seal sits over that corner, and has to be added after the button.
  panel->adMultiplierText = shop::Seal(body, {350, -468}, 130, -12);
  panel->adMultiplierText->style = kit::kTitle.Sized(58).text;
}

void BuildUpgrades(const Node& root) {
  // The order is higher than an ordinary popup's, as this one can open from the upgrade button of
  // the tip box popup.
  const auto [body, panel] = kit::Popup<TipBoxUpgradePanel>(
      root, "Store_TipBoxes", {.height = 1500, .width = 1000, .order = sorting::kPopupOverPopup});
  panel->currentEfficiencyStringData = "TipBox_Current";
  panel->currentEfficiencyText = kit::Label(body, kit::kHeading, {0, 520}, {800, 80});
  kit::Text(body, "TipBox_AddUp", kit::kSmall.Sized(40), {0, 410}, {800, 120});
  // This is the same shelf builder as on the store page, here with a width of 860 to fit the
  // popup's 1000.
  panel->tipBoxUpgradeControllerList = shop::AddTipBoxShelf(kit::Column(body, {0, -130}), 860, false);
}

}  // namespace

void BuildTipBoxPopups(const Node& root) {
  BuildTipBox(root);
  BuildUpgrades(root);
}
