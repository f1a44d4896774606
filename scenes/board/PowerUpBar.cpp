// The three buttons under the board, each with the large figure that plays its shows.

#include "game/board/powerups/PowerUpAmountDisplay.h"
#include "game/board/powerups/PowerUpController.h"
#include "game/board/powerups/PowerUpManager.h"
#include "game/foundation/catalogues/SpriteManager.h"
#include "scenes/board/BoardLook.h"
#include "scenes/board/BoardPieces.h"
#include "scenes/kit/Kit.h"

namespace board {
namespace {

// In design pixels. The glow behind a button is 1.7 times its size, 272, so the glows of two
// neighbours would overlap at this spacing.
constexpr float kSpacing = 240, kButtonSize = 160, kIconSize = 118;
constexpr Vec2 kBadgePlace{72, -42};
// Just under the foods that gather in it, and over everything else on the board.
constexpr float kFigureDepth = -3.5f;

// Springs up over the middle of the board, shows itself off, and flies into its button.
AnimationClip UnlockClip(std::string name, const Node& figure, Sprite icon, Vec2 toBoard) {
  constexpr float kLeave = 2.5f, kEnd = 3;
  const Node show = figure->AddChild("Unlock");
  const auto rays = AddSprite(show, "fx/rays", {}, 0.55f);
  rays->color = kit::kSaffron;
  const Node picture = AddSprite(show, icon)->Object();
  const auto sparkle = AddSparkle(show, 24, 1);
  // Must come after the last child is added, or that child would be left on its old layer.
  show->Walk([](SceneObject& each) { each.layer = kPowerUpMeshLayer; });
  show->SetActive(false);
  // The place is first keyed at kLeave, and a curve holds its first value until then, so the
  // picture stays over the board from the start. From 2.5 to 3 seconds it travels to offset 0,
  // which is the button, and shrinks from 2.7 to 0.8. The rays have faded by 2.65, so they do not
  // follow it home.
  return AnimationClip(std::move(name), kEnd)
      .Show(show, {{0, true}})
      .Animate(show, Channel::OffsetX, {{kLeave, toBoard.x}, {kEnd, 0}})
      .Animate(show, Channel::OffsetY, {{kLeave, toBoard.y}, {kLeave + 0.12f, toBoard.y + 0.4f}, {kEnd, 0}})
      .Animate(show, Channel::Scale, {{0, 0}, {0.3f, 3.1f}, {0.5f, 2.7f}, {kLeave, 2.7f}, {kEnd, 0.8f}})
      .Animate(picture, Channel::Angle, {{0.4f, 0}, {0.8f, 9}, {1.3f, -9}, {1.8f, 9}, {2.3f, 0}})
      .Animate(rays->Object(), Channel::Angle, Curve::Straight({{0, 0}, {kEnd, -100}}))
      .Animate(rays->Object(), Channel::Alpha, {{kLeave - 0.1f, 1}, {kLeave + 0.15f, 0}})
      .Event(0.25f, PlayOf(sparkle));
}

// In time with the mix: the foods gather from 1 to 2 seconds, are thrown at 2.2, and are all home by 3.25.
void AddToss(Animator& animator, const Node& figure, Vec2 toBoard) {
  const Node pan = AddSprite(figure, "board/pan_large")->Object();
  pan->SetActive(false);
  // One set of puffs, fired twice by the clip below. It is a child of the pan and so goes along
  // with the shaking.
  const Callback<> steam = PlayOf(AddPuffs(pan, 10, kWhite));
  animator.AddState(
      AnimationClip("PowerUp_Pan_Use", 2.7f)
          .Show(pan, {{0, true}})
          .Animate(pan, Channel::OffsetX,
                   {{0, 0},
                    {0.5f, toBoard.x},
                    {1.4f, toBoard.x},
                    {1.55f, toBoard.x - 0.2f},
                    {1.7f, toBoard.x + 0.2f},
                    {1.85f, toBoard.x - 0.2f},
                    {2, toBoard.x}})
          .Animate(pan, Channel::OffsetY, {{0, 0}, {0.4f, toBoard.y + 0.4f}, {0.6f, toBoard.y}})
          .Animate(pan, Channel::Angle, {{0, 90}, {0.55f, -15}, {0.8f, 8}, {1, 0}, {2.15f, -14}, {2.3f, 16}, {2.7f, 0}})
          .Animate(pan, Channel::Scale,
                   {{0, 0.2f}, {0.45f, 1.1f}, {0.65f, 1}, {2, 1}, {2.18f, 0.85f}, {2.32f, 1.2f}, {2.7f, 1}})
          .Event(1.5f, steam)
          .Event(1.9f, steam)
          .Event(2.2f, PlayOf(AddSparkle(pan, 20, 2))));
  // Takes over exactly where "PowerUp_Pan_Use" ends, over the board at scale 1 and angle 0, so the
  // two join without a jump. Nothing here links them: each has to be started on its own.
  animator.AddState(AnimationClip("PowerUp_Pan_Use_GoBack", 0.6f)
                        .Show(pan, {{0, true}})
                        .Animate(pan, Channel::OffsetX, {{0, toBoard.x}, {0.6f, 0}})
                        .Animate(pan, Channel::OffsetY, {{0, toBoard.y}, {0.6f, 0}})
                        .Animate(pan, Channel::Scale, {{0, 1}, {0.6f, 0.2f}}));
}

// Needs a button that AddButton has finished, for it reads the type and the icon's sprite from it.
// The figure hangs from the root and not from the canvas, so its place is turned from pixels into
// board units.
void AddFigure(const Node& root, PowerUpController& powerUp, Vec2 place) {
  const Node figure = powerUp.meshObject = root->AddChild("Figure", Cells(place));
  figure->localDepth = kFigureDepth;
  // The way from this button to the middle of the board. For the left button, at x = -240, that is
  // 240 pixels to the right, in board units; for the middle one it is straight up or down.
  const Vec2 toBoard = Cells(Vec2(0, kGridY) - place);
  const auto animator = powerUp.meshAnimator = figure->Add<Animator>();
  animator->restoresPose = true;
  animator->AddState(UnlockClip(powerUp.UnlockClipName(), figure, powerUp.powerUpIcon->sprite, toBoard));
  if (powerUp.powerUpType == PowerUpType::Pan) AddToss(*animator, figure, toBoard);
  // Off until a show is wanted. The parts inside are switched off as well, each until its own clip
  // shows it, so turning the figure on does not reveal them all.
  figure->SetActive(false);
}

void AddBadge(const Node& holder, const Ref<PowerUpController>& powerUp) {
  const kit::Parts badge = kit::CountBadge(holder, kBadgePlace, 70);
  const auto display = powerUp->powerUpAmountDisplay = badge.node->Add<PowerUpAmountDisplay>();
  // Relies on the badge having its Image on its own root node.
  display->amountBackgroundImage = badge.node->Get<Image>();
  display->amountText = badge.label;
  display->buyButton =
      kit::MakeButton(badge.node->AddChild("Plus"), Bind(powerUp, &PowerUpController::OnClick_PowerUp_Plus));
}

// A padlock and the level that opens it, across the button's foot.
void AddLock(const Node& holder, PowerUpController& powerUp) {
  // The icon and the level are children of the lozenge, so switching lockObject off removes the
  // whole lock. The label has no text yet.
  powerUp.lockObject = kit::Lozenge(holder, {0, -58}, {150, 58});
  kit::Icon(powerUp.lockObject, "ui/icon_lock", {-46, 8}, 76);
  powerUp.unlockLevelText = kit::Label(powerUp.lockObject, kit::kNumber.Sized(46), {26, 0}, {76, 0});
}

// Parts are added from back to front: the glow, the plate with its icon, then the lock and the
// badge. The click belongs to the plate alone, so the badge beside it can have a button of its
// own.
Ref<PowerUpController> AddButton(const Node& canvas, PowerUpType type, Vec2 place) {
  const Node holder = canvas->AddChild(EnumName(type), place);
  const auto powerUp = holder->Add<PowerUpController>();
  powerUp->powerUpType = type;
  powerUp->passiveColor = Color::Hex(0x8A7F78, 0.75f);
  powerUp->outline = kit::Picture(holder, "fx/glow", {}, Vec2(1.7f * kButtonSize), Color::Hex(0xFFE53D));

  const Node face = kit::Icon(holder, "board/power_up_plate", {}, kButtonSize)->Object();
  powerUp->powerUpButton = kit::MakeButton(face, Bind(powerUp, &PowerUpController::OnClick_PowerUp));
  // The bar is switched off for every serve, and should not blink each time.
  powerUp->powerUpButton->dimmedGroup = nullptr;
  powerUp->powerUpIcon =
      kit::Icon(face, SpriteManager::Instance->spriteData.GetPowerUpGeneralSprite(type), {0, 4}, kIconSize);

  AddLock(holder, *powerUp);
  AddBadge(holder, powerUp);
  return powerUp;
}

}  // namespace

void BuildPowerUpBar(const Node& root, const Ref<PowerUpManager>& manager) {
  const Node canvas = AddCanvas(root, "Power-ups", sorting::kHud);
  kit::Plank(canvas, {0, kBarY - 8}, {3.5f * kSpacing, 124});
  for (const PowerUpType type : EnumValues<PowerUpType>()) {
    // Relies on the types counting from 0: they land at -240, 0 and 240. A fourth would be at 480,
    // beyond the plank, which reaches only 420 to either side.
    const Vec2 place{(static_cast<float>(type) - 1) * kSpacing, kBarY};
    const auto powerUp = AddButton(canvas, type, place);
    // After AddButton, which sets the icon that the unlocking clip shows.
    AddFigure(root, *powerUp, place);
    // The two lists are filled together, so the same index gives a controller and its own button,
    // in the order of the enum.
    manager->powerUpControllerList.push_back(powerUp);
    manager->powerUpButtonList.push_back(powerUp->powerUpButton);
  }
}

}  // namespace board
