#pragma once

#include <map>
#include <string>
#include <vector>

// A baked sound by name: content/audio/sfx/coin_1.abc is "sfx/coin_1". Empty means none.
using AudioClip = std::string;

// One thing for the sound backend to do. Plain data, so the game runs the same with nobody listening.
struct AudioCommand {
  enum class Kind { Play, Stop };
  Kind kind = Kind::Play;
  // The AudioSource that asked; Stop ends all of its sounds.
  int source = 0;
  AudioClip clip;
  std::string group;
  float volume = 1, pitch = 1;
  bool loop = false;
};

// The volume that a mixer group should reach.
struct MixerSnapshot {
  std::string group;
  float volume = 1;

  // In real time, so that it also fades while the game stands still.
  void TransitionTo(float seconds) const;
};

// The run's sound: reach it with PerRun<Mixer>().
class Mixer {
 public:
  // 1 for a group that no snapshot has touched.
  float Volume(const std::string& group) const;
  // What was asked for since the current frame began.
  const std::vector<AudioCommand>& Commands() const { return commands_; }

 private:
  friend struct MixerSnapshot;
  friend class AudioSource;
  friend class Runtime;

  struct Fade {
    float from, to;
    double start, seconds;
  };
  std::map<std::string, Fade> fades_;
  std::vector<AudioCommand> commands_;
  int sourceCount_ = 0;
};
