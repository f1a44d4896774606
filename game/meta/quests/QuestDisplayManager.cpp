/*
 * Draws the quest bar from what QuestManager has left to be shown. Prepare takes the pending step
 * and the completion flag, clearing both, and then either slides the current quest forward or
 * plays the end of the completed one. That second path runs from Fill through QuestChangeAnimation
 * to FadeToNextQuest, which calls Prepare again; with the flag now cleared, this draws the new
 * quest.
 */
#include "game/meta/quests/QuestDisplayManager.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/foundation/tween/ColorFunctions.h"
#include "game/foundation/tween/Tween.h"
#include "game/meta/map/CoinSendEffectDisplay.h"
#include "game/meta/quests/QuestManager.h"
#include "game/playerdata/text/LocalizedArguments.h"

namespace {

constexpr float kFillSeconds = 1;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

// Prepare uses the manager and its current quest without checking them, so it has to wait for
// both.
Routine QuestDisplayManager::PrepareWhenReady() {
  co_await Until(QuestManager::IsReady);
  Prepare();
}

void QuestDisplayManager::Prepare() {
  QuestManager& quests = *QuestManager::Instance;
  // A win's step is shown once, and not again after every later loss.
  const int step = std::exchange(quests.lastQuestProgressValue, 0);
  // A fill cut short never reaches its own call to stop the particles, so they are stopped here as
  // well.
  fill_.Stop();
  starParticleFilling->Stop();
  if (std::exchange(quests.CurrentQuestCompleted, false)) {
    // LastQuest is a fresh copy at its first tier. The completed object itself has no further
    // threshold, and CurrentNeededValue would throw on it.
    Show(*quests.LastQuest, quests.LastQuest->CurrentNeededValue());
    progressSlider->SetValue(0);
    Fill(1, Bind(this, &QuestDisplayManager::QuestChangeAnimation));
    return;
  }
  const Quest& quest = *quests.CurrentQuest;
  Show(quest, quest.currentValue);
  // The bar starts where it stood before the win: at 12 of 20 after a step of 5 it starts at 0.35
  // and fills to 0.6. The text shows 12/20 from the beginning.
  progressSlider->SetValue(static_cast<float>(quest.currentValue - step) /
                           static_cast<float>(quest.CurrentNeededValue()));
  if (step > 0) Fill(quest.Percentage());
}

void QuestDisplayManager::Show(const Quest& quest, int value) {
  questIcon->sprite = quest.GetIcon();
  questIconPoint->color = fillImage->color = quest.GetIconColor();
  nameText->SetKey(quest.localizedString, LocalizedArguments{.count = quest.CurrentNeededValue()});
  // The first reward is a coin amount, which the loading of the table enforces.
  rewardAmountText->SetNumber(quest.rewards.front().listReward.front().value);
  progressText->SetText(fmt::format("{}/{}", value, quest.CurrentNeededValue()));
}

void QuestDisplayManager::Fill(float newValue, Callback<> onFinish) {
  fill_ = StartRoutine(_Fill(newValue, std::move(onFinish)));
}

Routine QuestDisplayManager::_Fill(float newValue, Callback<> onFinish) {
  starParticleFilling->Play();
  // Read once, so that each step of the tween interpolates from the same starting point.
  const float from = progressSlider->Value();
  co_await Tween(kFillSeconds, Curve::Linear(),
                 [&](float factor) { progressSlider->SetValue(Lerp(from, newValue, factor)); });
  starParticleFilling->Stop();
  starParticleFinished->Play();
  co_await Seconds(starParticleFinished->settings.life.low);
  onFinish();
  starParticleFinished->Stop();
}

void QuestDisplayManager::QuestChangeAnimation() {
  coinDisplay->Play();
  // Runs as a routine of its own, outside fill_, because it calls Prepare, which stops fill_.
  StartRoutine(FadeToNextQuest());
}

Routine QuestDisplayManager::FadeToNextQuest() {
  co_await colorFunctions->_CanvasGroupAlpha(mainCanvasGroup, 0, kFadeSeconds, kFadeSeconds, Curve::Linear());
  // Called while the bar is faded out, so the switch to the next quest isn't seen.
  Prepare();
  co_await colorFunctions->_CanvasGroupAlpha(mainCanvasGroup, 1, 0, kFadeSeconds, Curve::Linear());
}
