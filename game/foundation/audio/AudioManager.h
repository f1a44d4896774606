#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/audio/AudioData.h"

class AudioSource;

// Plays the sound effects for the whole run, and obeys the player's setting for them.
class AudioManager : public Component {
 public:
  static inline Ref<AudioManager> Instance;
  static constexpr char kMixerGroup[] = "effects";
  static constexpr int kRandomClip = -1;

  AudioData audioData = AudioData::Load();
  std::vector<MySfxPack> sfxPacks = MySfxPack::LoadAll();
  // The first plays the pitched clips, the second everything else.
  Ref<AudioSource> audioSource, SFXaudioSource;
  MixerSnapshot dumoVoiceOnSnapshot{kMixerGroup, 1}, dumoVoiceMuteSnapshot{kMixerGroup, 0};
  float transitionTime = 0.2f;

  void PlayAudioOneShot(AudioType audioType, float pitch = 1);
  // The mix is baked into the clips, so the volume is not used. A pack or an index that does not exist is silent.
  void Play(SfxType type, int index = kRandomClip, float volume = 1);
  void Play(const AudioClip& clip);
  AudioClip GetAudioClip(AudioType audioType) const { return audioData.audioClips.at(audioType); }
  // At start the mixer moves at once, later it fades.
  void SetAudioSourceActive(bool active, bool isStart);

  void OnCreate() override { KeepFirstInstance(Instance); }
  void OnStart() override;
};
