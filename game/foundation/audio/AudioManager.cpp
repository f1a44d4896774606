/*
 * Plays effects through two sources, which the player's setting switches on and off together along
 * with a mixer change. A pitched clip is looked up directly, while other effects go through a pack
 * that yields a chosen or random clip.
 */
#include "game/foundation/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "game/playerdata/settings/SettingsManager.h"

void AudioManager::OnStart() { SetAudioSourceActive(SettingsManager::Instance->soundFx, true); }

void AudioManager::PlayAudioOneShot(AudioType audioType, float pitch) {
  if (!audioSource->IsEnabled()) return;
  // The pitch belongs to the source and outlasts the call, so it is set every time.
  audioSource->pitch = pitch;
  audioSource->PlayOneShot(GetAudioClip(audioType));
}

void AudioManager::Play(SfxType type, int index, float /*volume*/) {
  const auto pack = std::ranges::find(sfxPacks, type, &MySfxPack::type);
  if (pack == sfxPacks.end()) return;
  const int count = static_cast<int>(pack->list.size());
  // Not the generator of play: adding a sound must not change how a seed plays.
  if (index == kRandomClip) index = Random::Cosmetic().Range(0, count);
  // A pack of 3 accepts 0 to 2; an empty pack accepts no index.
  if (index >= 0 && index < count) Play(pack->list[index]);
}

void AudioManager::Play(const AudioClip& clip) {
  if (!clip.empty()) SFXaudioSource->PlayOneShot(clip);
}

void AudioManager::SetAudioSourceActive(bool active, bool isStart) {
  audioSource->SetEnabled(active);
  SFXaudioSource->SetEnabled(active);
  (active ? dumoVoiceOnSnapshot : dumoVoiceMuteSnapshot).TransitionTo(isStart ? 0 : transitionTime);
}
