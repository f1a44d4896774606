/*
 * Builds the screen that covers a change of scene and hands all its pieces and timings to
 * SceneTransitionManager, which is left to decide what shows when. The background and two rains of
 * falling sprites, one of them for Valentine's, share the Cover canvas. The intro, the big logo,
 * the dots and each tip have a canvas of their own one step above it, with their own group and
 * colour functions, so that each can fade by itself.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "game/foundation/loading/FadingCanvas.h"
#include "game/foundation/loading/FoodRainDisplay.h"
#include "game/foundation/loading/SceneTransitionManager.h"
#include "game/foundation/tween/ColorFunctions.h"
#include "scenes/kit/Kit.h"
#include "scenes/shell/ShellScreens.h"
#include "scenes/shell/TipCards.h"

namespace {

constexpr char kHatTip[] = "Tip_Hat";

// One sprite that falls through the screen for ever, turning as it goes. `phase` is how far down it starts.
Ref<Image> Drop(const Node& rain, const std::string& sprite, float x, float phase, RandomGenerator& random) {
  // A drop starts and ends 150 beyond the design's edge. That is more than half of the largest
  // drop, 175 / 2 = 87.5, so the jump back to the top at the end of each loop lies outside the
  // design.
  constexpr float kTop = kDesignSize.y / 2 + 150;
  const float size = random.Range(110.0f, 175.0f);
  // A drop of 110 takes about 8.2 seconds to fall, one of 175 about 5.1.
  const float seconds = 900 / size;  // the nearer, the faster
  // A full turn either way ends at the angle it began with, so the loop shows no jerk.
  const float turn = random.Range(0, 2) ? 360 : -360;
  const auto image = kit::Icon(rain, sprite, {x, 0}, size);
  const Node node = image->Object();
  const auto animator = node->Add<Animator>();
  animator->AddState(AnimationClip("Fall", seconds)
                         .Animate(node, Channel::OffsetY, Curve::Straight({{0, kTop}, {seconds, -kTop}}))
                         .Animate(node, Channel::Angle, Curve::Straight({{0, 0}, {seconds, turn}}))
                         .Looping());
  animator->Play("Fall", phase);
  return image;
}

Ref<FoodRainDisplay> BuildRain(const Node& canvas, Sprite pattern, const std::vector<std::string>& sprites) {
  // Wide enough for a desktop window; a phone sees the middle third.
  constexpr int kDropCount = 54;
  constexpr float kWidth = 3 * kDesignSize.x;
  constexpr float kEvenSpread = 0.618f;  // the golden ratio keeps neighbours at different heights

  const Node node = canvas->AddChild("FoodRain");
  const auto rain = node->Add<FoodRainDisplay>();
  rain->colorFunctions = node->Add<ColorFunctions>();
  const auto wallpaper = kit::Picture(node, pattern, {}, kBleedSize);
  wallpaper->mode = Image::Mode::Tiled;
  // The wallpaper joins the drops in the list, so what the display does to its sprites reaches it
  // too.
  rain->foodRainSprites.emplace_back(wallpaper);

  // The seed is a constant, so the sizes and turns come out the same on every run.
  RandomGenerator random(kDropCount);
  for (int i = 0; i < kDropCount; ++i) {
    const auto place = static_cast<float>(i);
    // The middle of one of 54 equal columns: the first lies at about -0.491 of the width, the last
    // at 0.491.
    const float x = kWidth * ((place + 0.5f) / kDropCount - 0.5f);
    // The phases run 0, 0.618, 0.236, 0.854 and so on, so the screen is full of drops from the
    // start. The sprites are used in turn, and the list must not be empty, as its size is the
    // divisor.
    rain->foodRainSprites.emplace_back(
        Drop(node, sprites[i % sprites.size()], x, glm::fract(place * kEvenSpread), random));
  }
  return rain;
}

// `Display` can be any component with the three members set here. The canvas is already on the
// node that ClosedCanvas returns, so it is fetched, not added.
template <class Display = FadingCanvas>
Ref<Display> FadingPiece(const Node& screen, std::string name) {
  const Node node = kit::ClosedCanvas(screen, std::move(name), sorting::kLoading + 1);
  const auto display = node->Add<Display>();
  display->canvas = node->Get<Canvas>();
  display->canvasGroup = node->Add<CanvasGroup>();
  display->colorFunctions = node->Add<ColorFunctions>();
  return display;
}

void BuildLogo(const Node& canvas, float y) {
  kit::Rays(canvas, {0, y}, 1400, kit::kCream);
  kit::Bob(kit::Icon(canvas, "brand/logo", {0, y})->Object(), 16);
}

// "Loading" over three dots that hop in turn.
void BuildDots(const Node& canvas) {
  constexpr float kY = -900, kHop = 0.36f, kStagger = 0.16f;
  kit::Text(canvas, "Loading_Text", kit::kTitle, {0, kY + 110});
  AnimationClip hops("Hops", 1);
  float start = 0, x = -80;
  for (Color color : {kit::kTomato, kit::kSaffron, kit::kLeaf}) {
    // The brown dot of 60 carries a coloured one of 46 as its child, which leaves a rim of 7 and
    // lets both hop together.
    const Node dot = kit::Picture(canvas, "ui/dot", {x, kY}, Vec2(60), kit::kBrown)->Object();
    kit::Picture(dot, "ui/dot", {}, Vec2(46), color);
    // The hops run from 0 to 0.36, 0.16 to 0.52 and 0.32 to 0.68 seconds. Each starts before the
    // last has landed, and the rest of the one-second clip is a pause before the loop.
    hops.Animate(dot, Channel::OffsetY, {{start, 0}, {start + kHop / 2, 30}, {start + kHop, 0}});
    start += kStagger;
    x += 80;
  }
  canvas->Add<Animator>()->AddState(hops.Looping());
}

void BuildTips(const Node& screen, SceneTransitionManager& manager) {
  for (const DataNode& tip : Content::Load("tables/tips.json").Items()) {
    const auto display = FadingPiece<DidYouKnowDisplay>(screen, "Tip");
    display->levelRange = {tip["firstLevel"].Int(), tip["lastLevel"].Int()};
    const auto text = BuildTipCard(display->Object(), tip);
    // The manager keeps this label apart from the list as well. If the table has no such tip,
    // hatInfoText is not set here; if it has several, the last one counts.
    if (text->Key() == kHatTip) manager.hatInfoText = text;
    manager.didYouKnowDisplayList.push_back(display);
  }
  manager.hatInfoDataString = kHatTip;
}

}  // namespace

void BuildLoadingScreen(const Node& root) {
  const Node screen = root->AddChild("LoadingScreen");
  const auto manager = screen->Add<SceneTransitionManager>();
  manager->colorFunctions = screen->Add<ColorFunctions>();
  manager->fadeTime = 0.35f;
  manager->fakeWaitGameToMain = 0.4f;
  manager->tipReadingTime = 0.9f;  // with the load, a little over two seconds

  // Both scenes share one camera, so nothing may be seen to change its size: the rain keeps its scale, and the
  // background is plain and covers any window even when it is halved.
  const Node canvas = AddCanvas(screen, "Cover", sorting::kLoading);
  manager->foodRainScaleGameSceneValue = 1;
  manager->normalBackground = "loading/background";
  manager->valentinesBackground = "loading/background_valentine";
  const auto background = kit::Picture(canvas, manager->normalBackground, {}, 2.0f * kBleedSize);
  // The cover takes the touches, so that they do not fall through to what lies beneath.
  background->catchesTouches = true;
  manager->backgroundSpriteRenderer = background;
  manager->foodRainDisplay =
      BuildRain(canvas, "brand/pattern_warm",
                {"board/food_meat", "board/food_onion", "board/food_tomato", "board/food_pepper", "board/food_bread",
                 "board/food_cheese", "board/food_lettuce", "board/food_meatball", "board/food_joker"});
  manager->foodRainDisplayValentines =
      BuildRain(canvas, "brand/pattern_rose", {"board/valentine_heart", "ui/heart", "shop/gift_valentine"});

  manager->introDisplay = FadingPiece<IntroDisplay>(screen, "Intro");
  const Node intro = manager->introDisplay->Object();
  BuildLogo(intro, 480);
  kit::Icon(intro, "chef/full_happy", {0, -260}, 720);
  BuildDots(intro);

  manager->bigLogoCanvas = FadingPiece(screen, "BigLogo");
  BuildLogo(manager->bigLogoCanvas->Object(), 120);
  manager->loadingDotsCanvas = FadingPiece(screen, "LoadingDots");
  BuildDots(manager->loadingDotsCanvas->Object());
  BuildTips(screen, *manager);
}
