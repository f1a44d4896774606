/*
 * Works out a group's volume on demand from its latest fade and the real time, so nothing has to
 * be updated each frame.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

void MixerSnapshot::TransitionTo(float seconds) const {
  Mixer& mixer = PerRun<Mixer>();
  // Starting from the present volume keeps a fade that replaces another midway from jumping.
  const float from = mixer.Volume(group);
  mixer.fades_[group] = {from, volume, Time::Real(), seconds};
}

float Mixer::Volume(const std::string& group) const {
  const auto found = fades_.find(group);
  if (found == fades_.end()) return 1;
  const Fade& fade = found->second;
  const double passed = Time::Real() - fade.start;
  // The comparison also catches a fade of zero seconds before the division.
  return passed >= fade.seconds ? fade.to : Lerp(fade.from, fade.to, static_cast<float>(passed / fade.seconds));
}
