/*
 * Builds the popup with the number of hearts, the time to the next one, and two ways to get more:
 * paying a price or watching an ad. It only lays out the parts, then hands HeartPanel the labels
 * to fill and binds both buttons to its handlers.
 */
#include "game/playerdata/hearts/HeartPanel.h"
#include "scenes/kit/Kit.h"
#include "scenes/player/PlayerScreens.h"

void BuildHeartPopup(const Node& root) {
  const auto [body, panel] =
      kit::Popup<HeartPanel>(root, "Heart_Title", {.height = 1240, .order = sorting::kPopupOverPopup});

  kit::Rays(body, {0, 290}, 520);
  const kit::Parts heart = kit::Badge(body, "ui/heart", {0, 290}, 280);
  kit::Pulse(heart);
  panel->heartAmount = heart;

  const Node clock = kit::Inset(body, {0, 20}, {620, 190});
  kit::Text(clock, "Heart_Next", kit::kSmall.Sized(40), {0, 46});
  kit::Icon(clock, "ui/icon_clock", {-125, -30}, 80);
  panel->counterText = kit::Label(clock, kit::kTimer.Left(), {70, -30}, {270, 90});

  // Caption and button share a line: the caption ends at -205 + 165 = -40 and the button starts at
  // 175 - 195 = -20.
  kit::Text(body, "Heart_Refill", kit::kHeading.Sized(46).Left(), {-205, -215}, {330, 110});
  const kit::ButtonParts refill =
      kit::PriceButton(body, {175, -215}, Bind(panel, &HeartPanel::OnClick_Buy), {390, 150});
  refill.node->name = "Button Heart_Refill";
  panel->priceText = refill.label;
  kit::Text(body, "Heart_WatchAd", kit::kHeading.Sized(46).Left(), {-205, -410}, {330, 110});
  kit::AdButton(body, {175, -410}, Bind(panel, &HeartPanel::OnClick_BuyWithAd), {390, 150});
}
