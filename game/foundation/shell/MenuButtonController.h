#pragma once

#include "engine/scene/Component.h"
#include "game/data/ScreenTypes.h"

class Animator;
class Label;

// One button of the main menu's page bar.
class MenuButtonController : public Component {
 public:
  // With the states "Selected", its default, and "Unselected". It sleeps until the button is first selected.
  Ref<Animator> myAnimator;
  MainMenuButtonType buttonType = MainMenuButtonType::Settings;
  Ref<Label> buttonText;

  void OnClick_Button();
  void Selected();
  void Unselected();
};
