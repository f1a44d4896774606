/*
 * Builds the display of a level's goals: a card with counters at the top left, a second set of
 * counters on the announcement panel, and the icons that fly over the screen. LevelTargetManager
 * holds both sets of counters. BuildGoals returns its canvas, which the scene hands to the
 * FocusManager.
 */
#include "game/foundation/tween/ColorFunctions.h"
#include "game/foundation/tween/TransitionFunctions.h"
#include "game/level/targets/CanvasFoodTransition.h"
#include "game/level/targets/CanvasGoals.h"
#include "game/level/targets/LevelTargetManager.h"
#include "scenes/FoodColors.h"
#include "scenes/play/PlayPieces.h"
#include "scenes/play/PlayScreens.h"
#include "scenes/shell/ShellScreens.h"

namespace {

// All the icons are made up front, and this is how many the list starts with.
constexpr int kFlyingIconCount = 32;

void BuildFlyingIcons(const Node& root) {
  const Node canvas = AddCanvas(root, "FlyingIcons", sorting::kFlyingIcons);
  const auto flights = canvas->Add<CanvasFoodTransition>();
  flights->transitionFunctions = canvas->Add<TransitionFunctions>();
  flights->colorFunctions = canvas->Add<ColorFunctions>();
  for (int i = 0; i < kFlyingIconCount; ++i) flights->list.push_back({kit::Icon(canvas, "fx/soul", {}, 104)});

  flights->move = {.time = 0.6f, .curve = Curve::EaseInOut()};
  flights->scale = {.time = 0.2f, .curve = Curve::Overshoot(), .targetFloat = 1.25f};
  flights->colorFadeIn = {.time = 0.08f, .targetFloat = 1};
  // The fade starts at 0.48 and takes 0.08, so it is over at 0.56, just before the move ends at
  // 0.6. A change to the time of the move has to carry this delay along.
  flights->colorFadeOut = {.delay = 0.48f, .time = 0.08f, .targetFloat = 0.4f};
  flights->scalePercent = 18;
  flights->foodTypeColors = FoodColors();
  flights->obstacleTypeColors = {{ObstacleType::IngredientBox, kit::kWood},
                                 {ObstacleType::Fire, Color::Hex(0xFF8A2B)},
                                 {ObstacleType::JokerBomb, kit::kSaffron},
                                 {ObstacleType::Balloon, kit::kTurquoise},
                                 {ObstacleType::ValentineHeart, Color::Hex(0xFF5C93)}};
  flights->iceColor = Color::Hex(0xA8E6FF);
}

// A card that is as wide as the level's goals need, and grows to the right from under its tab.
Node AddGoalCard(const Node& canvas) {
  const Node card = kit::Card(canvas, play::FromTopLeft(16, 328), {0, 220});
  // With the pivot on the left edge, the card keeps that edge at 16 while its width changes.
  card->pivot.x = 0;
  const auto layout = card->Add<HorizontalLayoutGroup>();
  layout->spacing = 18;
  layout->padding = {.left = 44, .right = 44, .bottom = 4};
  // Fits the width to the counters, which is why the card starts with a width of 0. The height
  // stays at 220.
  card->Add<SizeFitter>(true, false);

  // The tab hangs on the canvas and not on the card, where the layout group would line it up with
  // the counters.
  const Node tab = kit::Picture(canvas, "ui/button_red", play::FromTopLeft(120, 212), {184, 58})->Object();
  kit::Text(tab, "Level_Goals", kit::kCaption.Sized(32), {0, 4}, {160, 44});
  return card;
}

}  // namespace

Ref<Canvas> BuildGoals(const Node& root) {
  const Node canvas = AddCanvas(root, "Goals", sorting::kTargets);
  const Node card = AddGoalCard(canvas);
  const auto goals = canvas->Add<LevelTargetManager>();
  goals->targetControllerParent = card;
  // The manager and CanvasGoals get the same counters, not a set each.
  goals->levelTargetControllerList = card->Add<CanvasGoals>()->targetControllers = play::AddGoalCounters(card, 122);
  goals->announceLevelTargetControllersList = play::AddGoalCounters(BuildAnnouncePanel(root), 164);
  BuildFlyingIcons(root);
  return canvas->Get<Canvas>();
}
