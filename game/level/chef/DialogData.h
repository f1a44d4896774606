#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "game/data/ChefTypes.h"

// Where a line's voice comes from: its sound packs, or its own clips.
enum class DialogSFXType { Packs, Manuel };

// One line of the chef: its text, its voice, and how long it stays.
struct DialogData {
  // The key of its text, which is also the line's name.
  std::string localizedString;
  DialogSFXType clipType = DialogSFXType::Packs;
  std::vector<AudioClip> clips;
  std::vector<std::vector<AudioClip>> sfxPacks;
  DialogTimeType timeType = DialogTimeType::Auto;
  float showTime = 5;

  bool IsInfinite() const { return timeType == DialogTimeType::Infinite; }
  float ReadTime(const std::string& text, float timePerWord) const;
  // A random clip, or none.
  AudioClip PickVoice() const;

  // Every line of content/tables/dialogs.json.
  static std::vector<DialogData> LoadAll();
};
