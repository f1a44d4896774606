#pragma once

#include <string_view>

#include "engine/scene/Component.h"

enum class SettingsType { Music, SoundFX, Vibration, PersonalAds, EnergySave };

// The player's five on/off settings: it keeps them in the preferences and applies each where it belongs.
class SettingsManager : public Component {
 public:
  static inline Ref<SettingsManager> Instance;
  static std::string_view KeyOf(SettingsType type);

  void OnCreate() override;
  void OnStart() override { RefreshSettings(); }

  bool IsOn(SettingsType type) const;
  // Sets, applies and stores the setting that has this PlayerPrefKey.
  void SetSettings(std::string_view playerPrefKey, bool active);
  void SetPlayerPrefs() const;
  // Applies all but the ad consent, which the ad manager passes on by itself.
  void RefreshSettings() const;

  bool music = true, soundFx = true, vibration = true, personalAds = true, energySave = false;

 private:
  void Apply(SettingsType type) const;
};
