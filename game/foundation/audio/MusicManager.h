#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/audio/AudioData.h"

class AudioSource;

// Plays the music for the whole run, on the audio source of its own object. Switched off, it plays on unheard.
class MusicManager : public Component {
 public:
  static inline Ref<MusicManager> Instance;
  static constexpr char kMixerGroup[] = "music";

  AudioData audioData = AudioData::Load();
  MixerSnapshot onSnapshot{kMixerGroup, 1}, muteSnapshot{kMixerGroup, 0};
  float transitionTime = 0.2f;

  bool IsOn() const { return isOn_; }
  // From its beginning, even when it already plays. The mix is baked into the clips, so the volume is not used.
  void Play(MusicType audioType, float volume = 1);
  // At start the mixer moves at once, later it fades.
  void SetActive(bool active, bool isStart);
  void Toggle() { SetActive(!isOn_, false); }
  // Applies the player's setting one frame from now.
  Routine Startr();

  void OnCreate() override;
  void OnStart() override;

 private:
  Ref<AudioSource> mySource_;
  bool isOn_ = true;
};
