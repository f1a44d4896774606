/*
 * Queues play and stop commands on the run's mixer under this source's id; it makes no sound
 * itself.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"

AudioSource::AudioSource(std::string mixerGroup) : group(std::move(mixerGroup)), id_(++PerRun<Mixer>().sourceCount_) {}

void AudioSource::Play() {
  // Queued even if Start then refuses, so Play on an empty clip still ends the earlier sounds.
  Stop();
  Start(clip, loop);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot) { Start(oneShot, false); }

void AudioSource::Stop() { PerRun<Mixer>().commands_.push_back({.kind = AudioCommand::Kind::Stop, .source = id_}); }

void AudioSource::Start(const AudioClip& what, bool looping) {
  // Only starting is refused; Stop has no such check, so OnDisable can still end the sounds.
  if (what.empty() || !IsEnabled() || !Object()->IsActive()) return;
  PerRun<Mixer>().commands_.push_back({AudioCommand::Kind::Play, id_, what, group, volume, pitch, looping});
}
