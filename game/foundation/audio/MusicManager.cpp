/*
 * Plays one track at a time on its object's own source, and turns music on or off through the
 * mixer alone, so the track keeps running.
 */
#include "game/foundation/audio/MusicManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "game/playerdata/settings/SettingsManager.h"

void MusicManager::OnCreate() {
  KeepFirstInstance(Instance, "MusicManager");
  mySource_ = Object()->Get<AudioSource>();
}

void MusicManager::OnStart() { SetActive(SettingsManager::Instance->music, true); }

Routine MusicManager::Startr() {
  co_await NextFrame();
  OnStart();
}

void MusicManager::Play(MusicType audioType, float /*volume*/) {
  const auto found = audioData.musicClips.find(audioType);
  // A missing or empty clip returns before the source is touched, so the current track goes on.
  if (found == audioData.musicClips.end() || found->second.empty()) return;
  mySource_->clip = found->second;
  mySource_->Play();
}

void MusicManager::SetActive(bool active, bool isStart) {
  isOn_ = active;
  (active ? onSnapshot : muteSnapshot).TransitionTo(isStart ? 0 : transitionTime);
}
