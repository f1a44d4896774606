#pragma once

#include "engine/ui/Image.h"
#include "game/playerdata/settings/SettingsControl.h"

// The on/off button of the music, the sound effects or the vibration.
class SettingsButtonController : public SettingsControl {
 public:
  void OnClick_Button() { Flip(); }
  void UpdateButtonState() {
    offSlicer->Object()->SetActive(!isOn);
    background->sprite = isOn ? backgroundOn : backgroundOff;
  }

  Ref<Image> background;
  // The stroke across the icon.
  Ref<Image> offSlicer;
  Sprite backgroundOn, backgroundOff;

 private:
  void Show() override { UpdateButtonState(); }
};
