#pragma once

#include "engine/scene/Component.h"
#include "game/playerdata/settings/SettingsManager.h"

// What the on/off buttons and the slide toggles share: each shows one setting, and a tap flips it.
class SettingsControl : public Component {
 public:
  // Shows the setting as the manager holds it.
  void Prepare() {
    isOn = SettingsManager::Instance->IsOn(settingsType);
    Show();
  }

  SettingsType settingsType = SettingsType::Music;
  bool isOn = false;

 protected:
  void Flip() {
    isOn = !isOn;
    Show();
    SettingsManager::Instance->SetSettings(SettingsManager::KeyOf(settingsType), isOn);
  }

 private:
  virtual void Show() = 0;
};
