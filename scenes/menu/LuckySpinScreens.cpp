/*
 * Builds the lucky wheel overlay and the popup that shows what was won. BuildLuckySpin puts a
 * LuckySpin on the overlay's body and fills in its references from the helpers: prizes on the
 * turning wheel, lights and pointer on the fixed frame, then the spin button and the won popup.
 * Prizes and lights are both made in slot order with the same Spoke angles, so an index means the
 * same slot in either list. The wheel must exist before the spin button, which binds to it.
 */
#include "game/meta/wheel/LuckySpin.h"
#include "game/meta/wheel/LuckySpinButtonController.h"
#include "game/meta/wheel/LuckySpinLightDisplay.h"
#include "game/meta/wheel/LuckySpinLightDisplayController.h"
#include "game/meta/wheel/LuckySpinPanel.h"
#include "game/meta/wheel/LuckySpinPrizeDisplayController.h"
#include "game/meta/wheel/LuckySpinSelector.h"
#include "game/meta/wheel/LuckySpinWonPanel.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/menu/Sparkles.h"

namespace {

// An object turned to point at that slot, so that its y runs outward from the hub.
Node Spoke(const Node& parent, size_t slot) {
  // Slot 0 is one step away from the top, not at it: it turns by -anglePerPrize, and slot 1 by
  // twice that. The lights use the same angles about the same hub, so light i lines up with prize
  // i while the wheel is unturned.
  const Node spoke = parent->AddChild("Spoke");
  spoke->localAngles.z = -LuckySpin::anglePerPrize * static_cast<float>(slot + 1);
  return spoke;
}

Ref<LuckySpinPrizeDisplayController> BuildSlot(const Node& spoke) {
  const auto slot = spoke->Add<LuckySpinPrizeDisplayController>();
  // Distances are measured along the spoke: the picture sits at 310, near the rim, and its number
  // at 200, closer to the hub. The picture has no sprite yet.
  slot->prizeImage = kit::Icon(spoke, {}, {0, 310}, 140);
  slot->prizeText = kit::Label(spoke, kit::kNumber, {0, 200}, {130, 70});
  return slot;
}

// The lights sit at 438, outside the prizes, and belong to the frame, so they stay in place when
// the wheel turns.
Ref<LuckySpinLightDisplay> BuildLights(const Node& frame) {
  const auto display = frame->Add<LuckySpinLightDisplay>();
  for (size_t i = 0; i < LuckySpinPrizeData::kSlotCount; ++i) {
    const Node spoke = Spoke(frame, i);
    // emplace_back returns a reference into the vector, but plain auto copies the Ref, so it stays
    // valid when a later light makes the vector grow.
    const auto light = display->wheelLights.emplace_back(spoke->Add<LuckySpinLightDisplayController>());
    light->glowImage = kit::Picture(spoke, "fx/glow", {0, 438}, Vec2(150), Color::Hex(0xFFF7B0));
  }
  return display;
}

Ref<LuckySpinSelector> BuildPointer(const Node& frame) {
  const Sprite sprite = "shop/wheel_pointer";
  const Node pointer = kit::Icon(frame, sprite, {0, 450})->Object();
  // With the sprite's own pivot, the pointer swings about that point and not about the middle of
  // the picture.
  pointer->pivot = sprite->pivot;
  const auto selector = pointer->Add<LuckySpinSelector>();
  selector->selectorAnimator = pointer->Add<Animator>();
  // One flick of 0.2 s: from -12 out to -26 within 0.04 s, then slowly back to upright at 0.
  selector->selectorAnimator->AddState(
      AnimationClip("SelectorRotation", 0.2f).Animate(pointer, Channel::Angle, {{0, -12}, {0.04f, -26}, {0.2f, 0}}));
  selector->Rest();
  return selector;
}

void BuildSpinButton(const Node& body, const Ref<LuckySpin>& wheel) {
  const auto button =
      kit::TextButton(body, "Wheel_Spin", {0, -590}, Bind(wheel, &LuckySpin::OnClick_SpinWheel), {.size = {560, 180}});
  const auto controller = button.node->Add<LuckySpinButtonController>();
  controller->luckySpin = wheel;
  // The button's parts convert to whichever piece the field wants, here first the button and then
  // its label.
  controller->spinButton = button;
  controller->spinText = button;
  // Clock and countdown together are centred on the button: the label spans -80 to 180, and the
  // clock, 180 left of the label's middle, spans -180 to -80. The clock is a child of the label's
  // object, so hiding that object hides both.
  controller->counterText = kit::Label(button.node, kit::kTitle, {50, 9}, {260, 110});
  kit::Icon(controller->counterText->Object(), "ui/icon_clock", {-180, 0}, 100);
}

// The jackpot comes with a shower of coins.
AssetReference Showpiece(Sprite picture) {
  // The picture is captured by value because the builder runs later, when a prize is shown, long
  // after this function has returned.
  return {picture->name, [picture](Node prize) {
            const auto coins = StarBurst(prize, 0, 900);
            coins->sprite = "ui/coin";
            // At 12 coins a second, each living about one second, some 12 are in the air at a
            // time. They leave up to 35 degrees either side of straight up, and gravity pulls them
            // back down.
            coins->settings.perSecond = 12;
            coins->settings.playOnEnable = true;
            coins->settings.direction = {55, 125};
            coins->settings.gravity = {0, -1200};
            coins->settings.life = {0.9f, 1.1f};
            coins->settings.size = {50, 76};
            coins->settings.tints = {kWhite};
            // Added after the coins, so that the picture lies in front of the shower.
            kit::Icon(prize, picture, {}, 380);
          }};
}

Ref<LuckySpinWonDisplay> BuildWonPopup(const Node& root) {
  const auto [body, panel] = kit::Popup<LuckySpinWonPanel>(
      root, "Wheel_WonTitle", {.height = 1280, .closable = false, .order = sorting::kPopupOverPopup});
  // The panel and the wheel hold the same display: the panel gets it here, and the wheel through
  // the return value.
  const auto display = panel->luckySpinWonDisplay = body->Add<LuckySpinWonDisplay>();
  display->purchasedObject = PrizeStage(body, {0, 290}, 620);
  display->rewardImage = kit::Icon(display->purchasedObject, {}, {}, 300);
  // The row sets the "x" and the amount side by side, which is why neither label has a position.
  // The amount is a label of its own, so it can change without touching the "x".
  const Node amount = kit::Row(body, {0, 30}, 6);
  display->amountText = kit::Label(amount, kit::kHuge.Sized(80));
  display->amountText->SetText("x");
  display->rewardAmountText = kit::Label(amount, kit::kHuge);
  display->rewardNameText = kit::Label(body, kit::kHeading, {0, -90}, {720, 80});

  const Node buttons = kit::Column(body, {0, -365}, 30);
  constexpr Vec2 kSize{580, 150};
  kit::TextButton(buttons, "Wheel_Continue", {}, Bind(display, &LuckySpinWonDisplay::OnClick_Continue),
                  {.size = kSize});
  const auto again = kit::AdButton(buttons, {}, Bind(display, &LuckySpinWonDisplay::OnClick_SpinWithAd), kSize);
  display->buttonAd = again;
  display->adSpinText = again;
  display->adSpinDataString = "Wheel_SpinWithAd";
  return display;
}

}  // namespace

void BuildLuckySpin(const Node& root) {
  const auto [body, panel] = kit::Overlay<LuckySpinPanel>(root, "LuckySpin");
  // The prize is paid as the wheel starts, so the header's balance would give it away.
  kit::Backdrop(panel->Object()->Find("Backdrop"), "brand/pattern_night");
  const auto wheel = body->Add<LuckySpin>();
  wheel->luckySpinPrizeData = LuckySpinPrizeData::Load(Showpiece);

  constexpr Vec2 kHub{0, 50};
  // From here the order of creation is the order of drawing: rays, wheel, frame, hub, lights,
  // pointer. The frame must come after the wheel to cover its rim.
  kit::Rays(body, kHub, 1500, kit::kSaffron.WithAlpha(0.5f));
  wheel->prizeWheelTransform = kit::Icon(body, "shop/wheel", kHub)->Object();
  for (size_t i = 0; i < LuckySpinPrizeData::kSlotCount; ++i) {
    // The slots are children of the wheel, so they turn with it, and their place in the list is
    // the slot's number.
    wheel->prizeDisplayControllerList.push_back(BuildSlot(Spoke(wheel->prizeWheelTransform, i)));
  }
  const Node frame = kit::Icon(body, "shop/wheel_frame", kHub)->Object();
  kit::Icon(frame, "shop/wheel_hub");
  wheel->luckySpinLightDisplay = panel->luckySpinLightDisplay = BuildLights(frame);
  wheel->luckySpinSelector = BuildPointer(frame);

  kit::Ribbon(body, "Wheel_Title", {0, 690});
  wheel->closeButton = kit::CloseButton(body, Bind(panel, &LuckySpinPanel::Close), {90, 470});
  BuildSpinButton(body, wheel);
  kit::Text(body, "Wheel_Hint", kit::kCaption.Sized(42), {0, -735});
  // Built under the root and not the body, with its own sorting order, so that it can open over
  // the wheel.
  wheel->luckySpinWonDisplay = BuildWonPopup(root);
}
