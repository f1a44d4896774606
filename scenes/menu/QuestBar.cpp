/*
 * Lays out the card of a quest, with its icon, name, progress and reward, and hands the pieces to
 * a QuestDisplayManager on the card. All of them lie under one content node with a CanvasGroup, so
 * they can fade together while the card stays.
 */
#include "game/foundation/tween/ColorFunctions.h"
#include "game/meta/quests/QuestDisplayManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/menu/Sparkles.h"

void BuildQuestBar(const Node& parent, Vec2 position, const Node& headerCoin) {
  const Node card = kit::Card(parent, position, {1036, 176});
  card->name = "QuestBar";
  card->Get<Image>()->catchesTouches = true;
  const auto bar = card->Add<QuestDisplayManager>();
  const Node content = card->AddChild("Quest", {0, 6}, card->Size());
  bar->mainCanvasGroup = content->Add<CanvasGroup>();
  bar->colorFunctions = card->Add<ColorFunctions>();

  const Node rim = kit::Picture(content, "ui/rounded", {-424, 0}, Vec2(128), kit::kBrown)->Object();
  bar->questIconPoint = kit::Picture(rim, "ui/rounded", {}, Vec2(118));
  bar->questIconPoint->pixelSize = 0.85f;
  bar->questIcon = kit::Icon(rim, {}, {}, 104);
  bar->nameText = kit::Label(content, kit::kHeading.Sized(40), {0, 36}, {690, 56});

  bar->progressSlider = kit::Bar(content, {0, -30}, 690, "ui/bar_fill_white");
  bar->fillImage = bar->progressSlider->fill->Get<Image>();
  bar->progressText = kit::Label(bar->progressSlider->Object(), kit::kCaption);
  // A burst of 0 throws no stars at once, so this system lives on its stream of 30 per second. The
  // finishing one throws 14 in a single burst.
  bar->starParticleFilling = StarBurst(bar->progressSlider->fill, 0, 180);
  bar->starParticleFilling->settings.perSecond = 30;
  bar->starParticleFinished = StarBurst(bar->progressSlider->fill, 14, 420);
  // The middle of the fill's right edge, the end at which the bar grows.
  for (const auto& stars : {bar->starParticleFilling, bar->starParticleFinished}) stars->Object()->Dock({1, 0.5f});

  const kit::Parts reward = kit::Reward(content, "ui/coin", {428, 2}, 124);
  bar->rewardAmountText = reward;
  // The reward is also where the coins start, in place of the button of the level just won.
  bar->coinDisplay = BuildCoinFlight(headerCoin, reward);
}
