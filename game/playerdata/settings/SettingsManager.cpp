/*
 * Works through one table that ties each setting to its preference key and its field. OnCreate
 * loads the fields and stores them back; their effects come later, when OnStart calls
 * RefreshSettings. A change arrives by key, goes into the field, is applied from there and is then
 * stored.
 */
#include "game/playerdata/settings/SettingsManager.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/audio/MusicManager.h"
#include "game/foundation/vision/ColorBlindChanger.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/playerdata/text/LanguageChanger.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "platform/Haptics.h"

namespace {

struct Setting {
  SettingsType type;
  std::string_view key;
  bool SettingsManager::* field;
};

// The rows must stand in the order of SettingsType, because KeyOf and IsOn use the type as an
// index. The size comes from the enum, so a forgotten row would be left with an empty key and a
// null field.
constexpr std::array<Setting, EnumCount<SettingsType>()> kSettings{{
    {SettingsType::Music, PlayerPrefKey::SETTINGS_MUSIC, &SettingsManager::music},
    {SettingsType::SoundFX, PlayerPrefKey::SETTINGS_SOUNDFX, &SettingsManager::soundFx},
    {SettingsType::Vibration, PlayerPrefKey::SETTINGS_VIBRATION, &SettingsManager::vibration},
    {SettingsType::PersonalAds, PlayerPrefKey::SETTINGS_PERSONALADS, &SettingsManager::personalAds},
    {SettingsType::EnergySave, PlayerPrefKey::SETTINGS_ENERGYSAVE, &SettingsManager::energySave},
}};

// A filter needs post-processing, so energy save forgets it, on every screen. Where its control is, that says so too.
void ResetColorVision() {
  if (ColorBlindChanger::Instance) return ColorBlindChanger::Instance->SetVision(CVDFilter::ColorType::Normal);
  CVDFilter::ResetToNormal();
}

}  // namespace

std::string_view SettingsManager::KeyOf(SettingsType type) { return kSettings.at(Index(type)).key; }

void SettingsManager::OnCreate() {
  // An instance that is not kept stops here, before it touches the preferences.
  if (!KeepFirstInstance(Instance, "SettingsManager")) return;
  // Only a missing key keeps its default, so a refusal of personalised ads outlives a wipe of the others.
  for (const Setting& setting : kSettings) this->*setting.field = Prefs::GetInt(setting.key, this->*setting.field) > 0;
  SetPlayerPrefs();
  LanguageChanger::SelectStoredLocale();
}

bool SettingsManager::IsOn(SettingsType type) const { return this->*kSettings.at(Index(type)).field; }

void SettingsManager::SetSettings(std::string_view playerPrefKey, bool active) {
  const auto setting = std::ranges::find(kSettings, playerPrefKey, &Setting::key);
  if (setting != kSettings.end()) {
    // The field has to be set first, because Apply takes the new state from it and not from an
    // argument.
    this->*setting->field = active;
    Apply(setting->type);
  }
  // Runs for an unknown key too, which changes no field.
  SetPlayerPrefs();
}

void SettingsManager::SetPlayerPrefs() const {
  for (const Setting& setting : kSettings) {
    const bool isOn = this->*setting.field;
    // Compares on with on rather than number with number: a stored 5 already counts as on and is
    // left alone, while a stored 0 with the field on is replaced by 1.
    if ((Prefs::GetInt(setting.key) > 0) != isOn) Prefs::SetInt(setting.key, isOn);
  }
}

void SettingsManager::RefreshSettings() const {
  for (const Setting& setting : kSettings) {
    if (setting.type != SettingsType::PersonalAds) Apply(setting.type);
  }
}

void SettingsManager::Apply(SettingsType type) const {
  switch (type) {
    case SettingsType::Music:
      // The music and audio managers may be absent; the field still holds the choice for a later
      // RefreshSettings.
      if (MusicManager::Instance) MusicManager::Instance->SetActive(music, false);
      return;
    case SettingsType::SoundFX:
      if (AudioManager::Instance) AudioManager::Instance->SetAudioSourceActive(soundFx, false);
      return;
    case SettingsType::Vibration:
      return Service<Haptics>().SetEnabled(vibration);
    case SettingsType::PersonalAds:
      Ads::AdManager::SetConsent(personalAds);
      return AnalyticsManager::Instance->SetAUserProperty("UserPersonalizedAds", personalAds ? "true" : "false");
    case SettingsType::EnergySave:
      Camera::Main().postProcessing = !energySave;
      // Switching energy save off again does not bring the old filter back, as this has reset it
      // to normal.
      if (energySave) ResetColorVision();
      return;
  }
}
