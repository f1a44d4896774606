#pragma once

#include <map>
#include <vector>

#include "engine/audio/Audio.h"
#include "game/data/AudioTypes.h"

// The clips of one kind of effect.
struct MySfxPack {
  std::vector<AudioClip> list;
  SfxType type = SfxType::VrellDumoVoice;

  // All the packs of content/tables/sounds.json.
  static std::vector<MySfxPack> LoadAll();
};

// The single clips and the music of content/tables/sounds.json.
struct AudioData {
  std::map<AudioType, AudioClip> audioClips;
  std::map<MusicType, AudioClip> musicClips;

  static AudioData Load();
};
