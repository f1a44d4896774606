#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/data/ScreenTypes.h"

class ColorFunctions;
class DidYouKnowDisplay;
class Drawable;
class FadingCanvas;
class FoodRainDisplay;
class IntroDisplay;
class Label;

// Changes scenes behind the loading screen, which lives on its object for the whole run. A transition covers the old
// scene, loads the new one, waits until that is fit to be seen, switches the music and uncovers it.
class SceneTransitionManager : public Component {
 public:
  enum class TransitionStates { IntroToMain, IntroToGame, MainToGame, GameToMain };

  static inline Ref<SceneTransitionManager> Instance;

  // It swallows touches for as long as it is shown.
  Ref<Drawable> backgroundSpriteRenderer;
  Sprite normalBackground, valentinesBackground;
  Ref<FoodRainDisplay> foodRainDisplay, foodRainDisplayValentines;
  Ref<IntroDisplay> introDisplay;
  std::vector<Ref<DidYouKnowDisplay>> didYouKnowDisplayList;
  Ref<FadingCanvas> bigLogoCanvas, loadingDotsCanvas;
  Ref<ColorFunctions> colorFunctions;
  Ref<Label> hatInfoText;
  std::string hatInfoDataString;
  float fadeTime = 1;
  // How much longer the cover stays when the game scene is left.
  float fakeWaitGameToMain = 0;
  // How much longer it stays when it shows a tip: a level loads faster than anybody reads.
  float tipReadingTime = 0;
  float foodRainScaleOtherSceneValue = 1, foodRainScaleGameSceneValue = 0.5f;

  // Dropped while another transition runs.
  void Transition(TransitionStates transitionState);
  bool IsTransitioning() const { return loading_.IsRunning(); }

  // The tip cards whose range holds the selected level.
  std::vector<int> GetAvailableDidYouKnowDisplayIndex() const;
  // One of those at random, or -1 when there is none.
  int GetRandomDisplayIndex();
  void UpdateHatText(const std::string& msg);

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  Routine Load(TransitionStates state);
  Routine Cover(TransitionStates state);
  Routine Arrive(TransitionStates state);
  void FadeScreen(TransitionStates state, bool fadeIn);
  void FadeBackground(bool fadeIn);
  void ShowIntro();
  void HideScreen();
  void ChooseLook();
  void ScaleFor(SceneNames scene);
  void RefreshHatText();

  RoutineHandle loading_;
  Ref<FoodRainDisplay> activeFoodRainDisplay_;
  int currentDidYouKnowDisplayIndex_ = 0;
  float otherSceneValue_ = 1, gameSceneValue_ = 0.5f;
};

using TransitionStates = SceneTransitionManager::TransitionStates;
