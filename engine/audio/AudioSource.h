#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

// Plays clips into a mixer group. It is silent while it is disabled, and its sounds end with it.
class AudioSource : public Component {
 public:
  explicit AudioSource(std::string mixerGroup = "effects");

  std::string group;
  AudioClip clip;
  bool loop = false;
  // Read when a sound starts.
  float volume = 1, pitch = 1;

  // Plays `clip` from its beginning, in place of whatever this source played.
  void Play();
  // Plays over whatever this source plays.
  void PlayOneShot(const AudioClip& oneShot);
  void Stop();

  void OnDisable() override { Stop(); }

 private:
  void Start(const AudioClip& what, bool looping);
  int id_;
};
