/*
 * Declares a scene component whose handlers cover the frame counter, background, post-processing,
 * score, level restart, saves and two health sliders. The sliders are paired with value labels,
 * and UpdateButtonColor recolors the button image it is given.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/data/ChefTypes.h"
#include "game/data/ScreenTypes.h"

class Canvas;
class Image;
class Label;
class Slider;

// The developer's switches in the game scene.
class DebugManager : public Component {
 public:
  static inline Ref<DebugManager> Instance;

  // Assigned without a check, so a component created later takes over Instance from an earlier
  // one.
  void OnCreate() override { Instance = this; }
  void OnStart() override;

  void OnClick_DebugButton();
  void Toggle_Fps();
  void Toggle_TileBackground();
  void OnClick_FlipFlopPostProcess();
  // Deals one more order.
  void OnClick_TestFunction();
  void OnClick_ButtonScoreUp();
  void OnClick_UpdateVersion();
  void OnClick_RestartLevel();
  void OnClick_DeleteAllSave();
  void OnUpdate_Slider_RandomizeHealth();
  void OnUpdate_Slider_EatColumnHealth();
  void RunDumoAnimate(DumoAnimationState dumoAnimationState, bool turnBack);
  void OpenPopupPanel(PanelPopupType panelPopupType);
  void OpenPanel(PanelType panelType);

  Ref<Canvas> panelTest;
  Node fpsShower;
  Ref<Image> imageButtonFps, imageButtonTileBackground, buttonPostProcess;
  Ref<Slider> sliderReOrder, sliderEatColumn;
  Ref<Label> textValueReOrder, textValueEatColumn;

 private:
  // Static, so it can depend on nothing but the image and the state passed in.
  static void UpdateButtonColor(const Ref<Image>& button, bool active);
};
