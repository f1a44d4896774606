/*
 * Builds one order card, either a normal one or a combo, and wires its parts into OrderController.
 * The card holds a view, and the view holds the paper with customer, foods, patience bar and pin,
 * then the face and its speech bubble. Sizes inside InPixels nodes are design pixels, and those
 * set directly on the card or the view are units of the scaled column. Building reads GameManager,
 * OrderManager, OrderStateManager and SpriteManager through their instances, so all four must
 * exist before the first card is made.
 */
#include "scenes/play/OrderCard.h"

#include "engine/animation/Animator.h"
#include "game/foundation/catalogues/SpriteManager.h"
#include "game/foundation/effects/BoingButton.h"
#include "game/foundation/tween/ColorFunctions.h"
#include "game/foundation/tween/TransitionFunctions.h"
#include "game/level/cards/DisplayOrderPatientBar.h"
#include "game/level/cards/OrderController.h"
#include "game/level/cards/OrderDisplay.h"
#include "game/level/cards/OrderFaceDialog.h"
#include "game/level/flow/GameManager.h"
#include "game/level/orders/OrderManager.h"
#include "scenes/play/OrderPlatter.h"
#include "scenes/play/PlayPieces.h"

namespace {

// Undoes the column's scale: 1 / 0.6 is about 1.67, so a 98 pixel icon covers about 163 column
// units, which the column draws as 98 pixels again.
constexpr float kUnitsPerPixel = 1 / kOrderColumnScale;
constexpr int kCustomers = 6;
constexpr float kCustomerX = -128;

// An object whose contents measure in design pixels. It hangs from that share of its parent's height.
Node InPixels(const Node& parent, std::string name, float anchorY, Vec2 position) {
  // The position is multiplied here because it is measured in the parent's units. The node's own
  // scale affects its contents, not its place.
  const Node node = parent->AddChild(std::move(name), position * kUnitsPerPixel);
  node->anchorMin.y = node->anchorMax.y = anchorY;
  node->localScale = Vec3(kUnitsPerPixel);
  return node;
}

Ref<Image> AddSheet(const Node& parent, Sprite sprite, Color color) {
  const auto sheet = kit::Picture(parent, sprite, {}, {}, color);
  // Stretch ties the sheet to its parent's size, so it follows the view as that grows and shrinks.
  sheet->pixelSize = kUnitsPerPixel;
  sheet->Object()->Stretch();
  return sheet;
}

// Adds one food with its count and registers the three nodes with the platter, which positions
// them later in the order they were added. A combo's food is 1.3 times as large, 150.8 instead of
// 116, and shows the infinity sign.
Ref<FoodRowDisplay> AddFoodRow(OrderPlatter& platter, bool isCombo) {
  const float foodSize = OrderPlatter::kFoodSize * (isCombo ? 1.3f : 1);
  const Node node = platter.Object()->AddChild("FoodRow");
  const Node food = node->AddChild("Food"), count = node->AddChild("Count");
  platter.helpings.push_back({node, food, count});

  const auto row = node->Add<FoodRowDisplay>();
  row->shadowImage = kit::Icon(food, "board/food_shadow", {0, -0.36f * foodSize}, foodSize);
  row->foodImage = kit::Icon(food, {}, {}, foodSize);
  row->popFoodIcon = play::AddPop(row->foodImage->Object(), 25);
  row->foodCountText = kit::Label(count, kit::kNumber.Sized(44), {}, {80, 0});
  row->foodCountText->Object()->localScale = Vec3(1.45f);
  row->infinityIcon = kit::Icon(count, "order/infinity", {14, 0}, 88);
  row->infinityIcon->SetEnabled(isCombo);
  row->popInfinity = play::AddPop(row->infinityIcon->Object(), 25);
  row->correctImage = kit::Icon(count, "order/tick", {}, 70);
  row->correctBlueImage = kit::Icon(count, "order/tick_joker", {}, 70);
  return row;
}

// A notch for each serve, so that the player can count them.
Ref<DisplayOrderPatientBar> AddPatienceBar(const Node& header) {
  constexpr Vec2 kFillSize{268, 20};
  const auto bar = header->Add<DisplayOrderPatientBar>();
  bar->patientBarBackgroundImage = kit::Picture(header, "order/patience_track", {}, kFillSize + 10.0f);
  bar->patientBarImage = kit::Picture(header, "order/patience_fill", {}, kFillSize);
  kit::Picture(header, "order/patience_glaze", {}, kFillSize);
  // The last entry of healthState is taken as the number of serves, so that list must not be
  // empty.
  const int serves = OrderStateManager::Instance->healthState.back();
  for (int i = 1; i < serves; ++i) {
    // There is one notch fewer than there are serves. With 4 serves they stand at -67, 0 and 67 on
    // the 268 wide bar, and with 1 there are none. The casts matter, since dividing the integers
    // would give 0 every time.
    const float x = kFillSize.x * (static_cast<float>(i) / static_cast<float>(serves) - 0.5f);
    kit::Picture(header, Sprite::White(), {x, 0}, {4, kFillSize.y + 2}, kit::kBrown);
  }
  return bar;
}

Ref<OrderStatus> AddPin(const Node& node, PinType pinType) {
  const auto pin = node->Add<OrderStatus>();
  pin->transitionFunctions = node->Add<TransitionFunctions>();
  pin->imageLight = kit::Icon(node, "fx/glow", {}, 190);
  // The glow and the correct mark start disabled, which leaves the pin on its back plate as the
  // resting look.
  pin->imageLight->SetEnabled(false);
  pin->imagePinBack = kit::Icon(node, "order/pin_back", {}, 68);
  pin->imagePin = kit::Icon(node, SpriteManager::Instance->GetPinSprite(pinType), {}, 58);
  pin->imageCorrect = kit::Icon(node, {}, {}, 82);
  pin->imageCorrect->SetEnabled(false);
  pin->popping = play::AddPop(pin->imageCorrect->Object(), 30);
  pin->statusImageFull = "order/pin_normal";
  pin->statusImageBlue = "order/pin_joker";
  pin->colorGreen = Color::Hex(0x6CFF4A);
  pin->colorBlue = Color::Hex(0x4AB8FF);
  return pin;
}

// Needs order.orderDisplay to be set already, because the shade is stored in it near the end.
void AddPaper(const Node& view, OrderController& order, PinType pinType) {
  const bool isCombo = pinType == PinType::combo;
  const Node paper = AddSheet(view, isCombo ? "order/card_combo" : "order/card", kWhite)->Object();
  order.paper = paper->Add<CanvasGroup>();

  const Node body = InPixels(paper, "Body", 0.5f, {0, -7});
  // Gives a picture number from 1 to 6. Level 7 with 4 orders created gives 11 % 6 + 1 = 6, and
  // the next order wraps round to 1, so customers differ from one order to the next.
  const int customer =
      (GameManager::Instance->currentLevel + OrderManager::Instance->createdOrderCount) % kCustomers + 1;
  kit::Icon(body, fmt::format("order/customer_{}", customer), {kCustomerX, 0}, 98);
  order.moodImage = kit::Icon(body, {}, {kCustomerX, 0}, 98);
  // The pictures are named by their look, and the furious one goes with the least patience.
  order.moodSprites = {"order/mood_angry", "order/mood_unpatient", "order/mood_patient"};
  // Starts fully transparent, so the rays, and a combo's slow spin, stay unseen until the colour
  // is changed.
  order.backLightImage = kit::Picture(body, "fx/rays", {-2, 0}, Vec2(170), kClear);
  if (isCombo) kit::Spin(order.backLightImage->Object(), 8);
  const auto platter = body->AddChild("Foods", {50, 0})->Add<OrderPlatter>();
  // A card gets the full kMostFoods rows whatever its order holds, since the order's foods are not
  // known here.
  for (int i = 0; i < OrderData::kMostFoods; ++i) order.listFoodRowDisplay.push_back(AddFoodRow(*platter, isCombo));

  order.displayOrderPatientBar = AddPatienceBar(InPixels(paper, "Patience", 1, {-36, -19}));
  // A black copy of the card's own sheet, so that darkening follows the card's outline. Its alpha
  // of 0 hides it at first, and the pin is added after it.
  const auto shade = AddSheet(paper, isCombo ? "order/card_combo" : "order/card", kBlack.WithAlpha(0));
  order.orderDisplay->imageBlockList = {shade};
  order.orderStatus = AddPin(InPixels(paper, "Pin", 1, {156, -20}), pinType);
}

Ref<OrderFaceDialog> AddBubble(const Node& view) {
  // Equal to faceDialogCloseTime in the order column's pace. Change the two together, or the clip
  // and that time drift apart.
  constexpr float kCloseSeconds = 0.1f;
  // Two nodes are needed: the outer one keeps the pixel scale, and the inner one is animated. The
  // closing clip writes scales from 1 to 0, which would overwrite the pixel scale if both were one
  // node.
  const Node node = InPixels(view, "Bubble", 0.5f, {-44, 0})->AddChild("Pop");
  const auto bubble = node->Add<OrderFaceDialog>();
  bubble->dialogBackground = kit::Picture(node, "order/bubble", {120, 0}, {236, 110});
  bubble->triangle = kit::Icon(node, "order/bubble_tail", {-6, -4}, 42);
  bubble->triangle->Object()->localAngles.z = -90;
  bubble->dialogText = kit::Label(node, kit::kHeading.Sized(38).Wrapping(), {120, 0}, {204, 92});
  // This has to come after the background, tail and text are added, because it disables just the
  // drawables that exist by now.
  for (const auto& part : node->GetAllInChildren<Drawable>()) part->SetEnabled(false);
  bubble->dialogColors = {Color::Hex(0xD0301C), Color::Hex(0xD9730D), Color::Hex(0x178C9A), Color::Hex(0x2F9A2A)};
  bubble->listLocalize = {"Order_Missed", "Order_Wrong", "Order_Poor", "Order_Close", "Order_Perfect"};
  bubble->animator = node->Add<Animator>();
  bubble->animator->AddState(
      AnimationClip("Close", kCloseSeconds).Animate(node, Channel::Scale, {{0, 1}, {kCloseSeconds, 0}}));
  // Left asleep so that the bubble does not close as soon as the card appears.
  bubble->animator->SetEnabled(false);
  return bubble;
}

}  // namespace

// The card itself is only its place in the column. Its view grows, shrinks and flies off without it.
void BuildOrderCard(PinType pinType, Node card) {
  card->tag = OrderController::kTag;
  card->sizeDelta.x = kOrderCardWidth;
  const auto order = card->Add<OrderController>();
  order->canvasGroup = card->Add<CanvasGroup>();
  order->orderButton = card->Add<Button>();
  order->orderButton->onClick.Add(Bind(order, &OrderController::OnClick_Button));
  card->Add<BoingButton>()->scalePercent = 3;

  const Node view = card->AddChild("View", {}, {kOrderCardWidth, 0});
  order->orderDisplay = view->Add<OrderDisplay>();
  // The display sits on the view but is given the card, whose size is the place that the order
  // takes up in the column.
  order->orderDisplay->rectTransform = card;
  order->orderDisplay->colorFunctions = view->Add<ColorFunctions>();
  // Must follow the creation of orderDisplay above, which AddPaper writes to.
  AddPaper(view, *order, pinType);

  // The view is not a pixel node, so the customer's x is converted by hand: -128 becomes about
  // -213. The size of 236 is in column units and appears about 142 pixels wide.
  order->faceImage = kit::Icon(view, OrderManager::GetOrderFaceSprite(1), {kCustomerX * kUnitsPerPixel, 0}, 236);
  order->faceImage->color = kClear;
  order->facePopping = play::AddPop(order->faceImage->Object(), 18);
  order->orderFaceDialog = AddBubble(view);
}
