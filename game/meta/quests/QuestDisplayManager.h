#pragma once

#include "engine/scene/Component.h"

class CanvasGroup;
class CoinSendEffectDisplay;
class ColorFunctions;
class Image;
class Label;
class ParticleSystem;
class Quest;
class Slider;

// The main menu's quest bar. It slides up by what the last win added, and after a completed quest it fills, pays out
// and fades over to the next one.
class QuestDisplayManager : public Component {
 public:
  static inline Ref<QuestDisplayManager> Instance;

  void OnCreate() override { Instance = this; }
  void OnStart() override { StartRoutine(PrepareWhenReady()); }

  void Prepare();
  void Fill(float newValue, Callback<> onFinish = {});
  void QuestChangeAnimation();

  Ref<Slider> progressSlider;
  Ref<Image> fillImage, questIcon, questIconPoint;
  Ref<Label> nameText, rewardAmountText, progressText;
  Ref<ParticleSystem> starParticleFilling, starParticleFinished;
  Ref<CoinSendEffectDisplay> coinDisplay;
  Ref<CanvasGroup> mainCanvasGroup;
  Ref<ColorFunctions> colorFunctions;

 private:
  Routine PrepareWhenReady();
  void Show(const Quest& quest, int value);
  Routine _Fill(float newValue, Callback<> onFinish);
  Routine FadeToNextQuest();

  RoutineHandle fill_;
};
