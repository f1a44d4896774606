/*
 * Builds the beam along the top of a level: the sign with the level's number, the score bar with
 * its stars and combo badge, and the settings button. It also creates the GameManager and gives it
 * the label and the button. On the bar, ScoreManager holds the DisplayScoreBar and the badge,
 * while StarManager sits on the fill itself.
 */
#include "game/foundation/panels/PanelManager.h"
#include "game/foundation/tween/ColorFunctions.h"
#include "game/level/flow/GameManager.h"
#include "game/level/score/DisplayScoreBar.h"
#include "game/level/score/ScoreManager.h"
#include "game/level/score/StarManager.h"
#include "scenes/play/PlayPieces.h"
#include "scenes/play/PlayScreens.h"

namespace {

// The sign, the score bar and the gear all share this distance from the top.
constexpr float kMiddle = 96;
constexpr Vec2 kBarSize{600, 64};

// It spans any window, and a tall one shows the wallpaper above it.
void AddBeam(const Node& canvas) {
  // Half of what the bleed has beyond the design's height. Centred half its own height above the
  // top, the strip ends exactly where the design begins.
  const Vec2 above{kBleedSize.x, (kBleedSize.y - kDesignSize.y) / 2};
  kit::Picture(canvas, "brand/pattern_warm", play::FromTopLeft(540, -above.y / 2), above)->mode = Image::Mode::Tiled;
  kit::Plank(canvas, play::FromTopLeft(540, 70), {kBleedSize.x, 250});
}

void AddStars(const Node& track) {
  constexpr float kSize = 92;
  for (int i = 0; i < 3; ++i) {
    const Node socket = kit::Icon(track, "ui/star_empty", {0, 4}, kSize)->Object();
    const auto star = socket->Add<StarController>();
    star->fillImage = kit::Icon(socket, "ui/star", {}, kSize);
    // The empty socket shows through until the star's image is switched on.
    star->fillImage->SetEnabled(false);
    star->animator = play::AddEntrance(star->fillImage->Object(), "StarFilling", 0.5f, 1.8f);
  }
  // This has to follow the loop, as it gathers the star controllers made there.
  track->Add<StarManager>()->GetAllStarControllersToList();
}

void AddComboBadge(const Node& bar, ScoreManager& score) {
  // The badge sits 10 in from the bar's left end, at x = -290. It is the object that the score
  // switches, while its child does the pulsing.
  const Node badge = bar->AddChild("Combo", {-kBarSize.x / 2 + 10, 0});
  const Node beat = kit::Pulse(badge->AddChild("Beat"), 0.1f, 0.7f);
  kit::Spin(kit::Icon(beat, "shop/burst", {}, 136)->Object(), 10);
  score.comboCounterParent = badge;
  score.comboCounterText = kit::Label(beat, kit::kNumber.Sized(54), {}, {110, 0});
}

void BuildScoreBar(const Node& canvas) {
  const Node bar = kit::Picture(canvas, "ui/bar_back", play::FromTopLeft(552, kMiddle), kBarSize)->Object();
  const auto display = bar->Add<DisplayScoreBar>();
  display->colorFunctions = bar->Add<ColorFunctions>();
  display->scoreBarColors = {kit::kTomato, Color::Hex(0xFF8A2B), Color::Hex(0xFFE03D), Color::Hex(0x7BE05A)};
  display->fillBar = kit::Picture(bar, "ui/bar_fill_white", {}, kBarSize - 16.0f, display->scoreBarColors.back());
  // Scales the sprite's pixels so that its height matches the fill's 48. A sprite 96 high would
  // get 0.5.
  display->fillBar->pixelSize = (kBarSize.y - 16) / display->fillBar->sprite->size.y;
  display->fillBar->fillAmount = 0;
  AddStars(display->fillBar->Object());

  const auto score = bar->Add<ScoreManager>();
  score->displayScoreBar = display;
  score->scoreBarTransform = bar;
  score->perFoodScore = score->perMistakeScore = 20;
  AddComboBadge(bar, *score);
}

}  // namespace

void BuildHud(const Node& root) {
  const auto game = root->AddChild("GameManager")->Add<GameManager>();
  game->targetAnnouncerAnimationTime = 2.55f;  // outlasts the popup, which swallows touches

  const Node canvas = AddCanvas(root, "Hud", sorting::kHud);
  AddBeam(canvas);
  const Node sign = kit::Card(canvas, play::FromTopLeft(108, kMiddle), {176, 152});
  kit::Text(sign, "Level_Title", kit::kHeading.Sized(32), {0, 40}, {140, 44});
  game->levelText = kit::Label(sign, kit::kHeading.Sized(72), {0, -14}, {140, 84});
  BuildScoreBar(canvas);
  // The instance is read at the press and not while building, so the PanelManager is needed only
  // by then.
  const auto openSettings = [] { PanelManager::Instance->OpenPopup(PanelPopupType::Settings); };
  game->settingsButton = kit::RoundButton(canvas, "ui/icon_gear", play::FromTopLeft(990, kMiddle),
                                          Bind(game, openSettings), kit::Tone::Turquoise);
  game->settingsButton->Object()->name = "Gear";
  // It can't be pressed until something makes it interactable.
  game->settingsButton->SetInteractable(false);
  // It is off during every serve, and would blink.
  game->settingsButton->dimmedGroup->alpha = 1;
  game->settingsButton->dimmedGroup = nullptr;
}
