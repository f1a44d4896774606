// The Mouth's column chooser and the hat's tray. Neither has a backdrop: the board is played through them.

#include "game/board/powerups/MagicCardController.h"
#include "game/board/powerups/MagicCardManager.h"
#include "game/board/powerups/MagicHatPanel.h"
#include "game/board/powerups/PowerUpManager.h"
#include "game/board/powerups/PowerUpUsePanel.h"
#include "game/foundation/catalogues/SpriteManager.h"
#include "scenes/board/BoardLook.h"
#include "scenes/board/BoardPieces.h"
#include "scenes/kit/Kit.h"

namespace board {
namespace {

constexpr Vec2 kCardSize{134, 201};
// Leaves 12 pixels between cards. Five of them take up 718, from -359 to 359, which keeps them
// clear of the middles of the hat and the close button at 448 to either side.
constexpr float kCardSpacing = 146;
// The order here is the order on the tray, from left to right, and in the manager's list.
constexpr std::array kCardFoods{FoodType::Meat, FoodType::Onion, FoodType::Tomato, FoodType::Pepper, FoodType::Joker};

void AddMouth(const Node& root, PowerUpUsePanel& panel, Sprite open) {
  const Node mouth = panel.mouthUseObject = root->AddChild("Mouth");
  panel.targetMouthPosition = mouth->AddChild("Throat");
  panel.mouthSpriteRenderer = AddSprite(mouth, open, {}, 1.15f, sorting::kPowerUps);
  const Node lips = panel.mouthSpriteRenderer->Object();
  // On the same object as the picture, so the mask stretches and tilts with the lips. It starts
  // with the same open sprite; whoever changes one has to change the other.
  panel.mouthSpriteMask = lips->Add<SpriteMask>(open);
  panel.mouthSpriteMask->size = Vec2(0.9f);  // inside the outline, or a bright fringe would show
  panel.crumbs = AddDebris(mouth, "fx/drop", 6, {kWhite}, 0.22f, sorting::kPowerUps + 1);
  const auto burp = AddPuffs(mouth, 8, Color::Hex(0xCDE8A0), sorting::kPowerUps + 1);
  // A cone of 40 degrees to either side of straight up.
  burp->settings.direction = {50, 130};
  burp->settings.speed = {1.5f, 3};

  panel.mouthAnimator = mouth->Add<Animator>();
  panel.mouthAnimator->AddState(
      AnimationClip("PowerUp_Mouth_Eating_Burp", 0.6f)
          .Animate(lips, Channel::ScaleX, {{0, 1}, {0.08f, 1.15f}, {0.2f, 1.25f}, {0.6f, 1}})
          .Animate(lips, Channel::ScaleY, {{0, 1}, {0.08f, 0.7f}, {0.2f, 1.4f}, {0.6f, 1}})
          .Animate(lips, Channel::Angle, {{0.15f, 0}, {0.22f, 6}, {0.3f, -6}, {0.38f, 5}, {0.5f, 0}})
          .Event(0.12f, PlayOf(burp)));
  // The burp is the only state, so the animator stays off until it is asked for, and leaves the
  // lips alone meanwhile.
  panel.mouthAnimator->SetEnabled(false);
  mouth->SetActive(false);
}

// By anchors, so that it shrinks with its card. The place is in pixels of the card's picture, from its lower left.
void PinToCard(const Node& node, const Rect& place) {
  // Dividing by the picture's own size turns pixels into the fractions that anchors take. The
  // food's icon, 104 square around (80, 132), spans 28 to 132 across and 80 to 184 up, whatever
  // size the card has on screen. The anchors are set after Stretch, which lays the node over its
  // whole parent.
  const Vec2 picture = Sprite("board/magic_card")->size;
  node->Stretch();
  node->anchorMin = place.min / picture;
  node->anchorMax = place.max / picture;
}

Ref<MagicCardController> AddCard(const Node& holder, FoodType food, Vec2 place) {
  const Node node = holder->AddChild(EnumName(food) + " Card", place, kCardSize);
  const auto card = node->Add<MagicCardController>();
  // The touch area is on the node, which stays where it is, and not on the picture, which rises by
  // up to 40 pixels when hovered over. If it rose too, a finger at the lower edge could lose the
  // card and make it flicker.
  node->Add<TouchArea>();
  card->foodType = food;
  card->myImage = kit::Picture(node, SpriteManager::Instance->GetMagicCardSprite(food), {}, kCardSize);
  const Node picture = card->myImage->Object();
  picture->Stretch();
  PinToCard(kit::Icon(picture, FoodSprite(food))->Object(), Rect::Around({80, 132}, Vec2(104)));
  card->myText = kit::Label(picture, kit::kHeading.Sized(25), {}, {100, 34});
  // Long names may shrink to 0.3 of the size to fit the narrow strip.
  card->myText->style.minScale = 0.3f;
  PinToCard(card->myText->Object(), Rect::Around({80, 43}, {108, 40}));

  const auto animator = card->myAnimator = node->Add<Animator>();
  animator->restoresPose = true;
  // Has no curves, so bringing the picture back down after "Hover" is left to restoresPose.
  animator->AddState(AnimationClip("Rest"));
  animator->AddState(AnimationClip("Hover", 0.12f)
                         .Animate(picture, Channel::OffsetY, {{0, 8}, {0.12f, 40}})
                         .Animate(picture, Channel::Angle, {{0, 0}, {0.12f, 5}}));
  animator->AddTransition("Rest", "Hover", {"isHovering"});
  animator->AddTransition("Hover", "Rest", {"isHovering", 0});
  return card;
}

}  // namespace

void BuildMouthPopup(const Node& root, const Ref<PowerUpManager>& manager) {
  const Node canvas = kit::ClosedCanvas(root, "Mouth Popup", sorting::kPowerUps);
  const auto panel = manager->powerUpUsePanel = canvas->Add<PowerUpUsePanel>();
  // The open mouth first, then the closed one. Set before AddMouth is called, which takes the
  // first for the picture and the mask.
  manager->mouthEatSprite = {"board/mouth", "board/mouth_closed"};
  manager->foodFallAnimationTime = 0.14f;
  // Hung from the root, not from the popup's canvas, so it has its own switch and starts switched
  // off.
  AddMouth(root, *panel, manager->mouthEatSprite[0]);

  // Holds the arrows as well as the two choices, so panel->arrows shows or hides them all. Only
  // "Column" inside it is given to the panel to move.
  const Node buttons = panel->arrows = canvas->AddChild("Buttons");
  panel->buttonsParentRect = buttons->AddChild("Column");
  // The sign of x does two jobs: it places the arrow one unit to the side of the column and tells
  // the handler which way to go, true for left and false for right.
  const auto arrow = [&](Sprite icon, float x) {
    return kit::IconButton(panel->buttonsParentRect, icon, {x, 0},
                           Bind(panel, &PowerUpUsePanel::OnClick_ChangeColumn, x < 0));
  };
  panel->leftArrowButton = arrow("ui/icon_left", -kPixelsPerUnit);
  panel->rightArrowButton = arrow("ui/icon_right", kPixelsPerUnit);

  // These stay put, over the idle skewer: beside an outer column they would leave the screen.
  const Node choices = kit::SpringIn(buttons, {0, kSkewerY});
  // Each button is 360 wide and 200 from the middle, which leaves a gap of 40 between them.
  panel->cancelButton = kit::TextButton(choices, "Board_Mouth_Cancel", {-200, 0},
                                        Bind(manager, &PowerUpManager::OnClick_Cancel), {kit::Tone::Red, {360, 124}});
  panel->confirmButton =
      kit::TextButton(choices, "Board_Mouth_Eat", {200, 0}, Bind(manager, &PowerUpManager::OnClick_Confirm),
                      {kit::Tone::Green, {360, 124}});
}

void BuildHatPopup(const Node& root, const Ref<PowerUpManager>& manager) {
  const Node canvas = kit::ClosedCanvas(root, "Hat Popup", sorting::kPowerUps);
  const auto panel = canvas->Add<MagicHatPanel>();
  const Node tray = canvas->AddChild("Tray", {0, kBarY + 4});
  // Lets the clips below fade the tray and all that lies on it through a single alpha.
  tray->Add<CanvasGroup>();
  kit::Plank(tray, {0, -6}, {kDesignSize.x - 10, 180});
  kit::Bob(kit::Icon(tray, "board/hat", {-448, 0}, 150)->Object(), 6);
  panel->closeButton =
      kit::IconButton(tray, "ui/close", {448, 0}, Bind(manager, &PowerUpManager::OnClick_MagicHatCancel));
  panel->closeButton->name = "Close";

  const auto cards = tray->Add<MagicCardManager>();
  // Starts two spacings left of the middle, so the five cards stand at -292, -146, 0, 146 and 292.
  // With another number of foods the start has to change too, or the row would be off centre.
  for (float x = -2 * kCardSpacing; const FoodType food : kCardFoods) {
    cards->cardControllers.push_back(AddCard(tray, food, {x, 0}));
    x += kCardSpacing;
  }

  const auto animator = panel->myAnimator = canvas->Add<Animator>();
  animator->AddState(AnimationClip("Open", 0.35f)
                         .Animate(tray, Channel::OffsetY, {{0, -240, 0, 2000}, {0.22f, 16}, {0.35f, 0}})
                         .Animate(tray, Channel::Alpha, {{0, 0}, {0.1f, 1}}));
  // Ends as "Open" begins, 240 pixels down and at alpha 0, so the tray can come back without a
  // jump. It fades only in the last 0.1 seconds, when it is already dropping.
  animator->AddState(AnimationClip("Close", 0.3f)
                         .Animate(tray, Channel::OffsetY, {{0, 0}, {0.08f, 14}, {0.3f, -240}})
                         .Animate(tray, Channel::Alpha, {{0.2f, 1}, {0.3f, 0}}));
  animator->AddTransition("Open", "Close", {"canClose"});
  animator->AddTransition("Close", "Open", {"canClose", 0});
  // Kept off while the popup is closed, so "Open" does not run unseen.
  animator->SetEnabled(false);
}

}  // namespace board
