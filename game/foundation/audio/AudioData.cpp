/*
 * Fills the sound catalogue from one table, looking up each enum value by its name, so a new value
 * needs an entry there.
 */
#include "game/foundation/audio/AudioData.h"

#include "engine/storage/Content.h"

namespace {

DataNode Group(std::string_view name) { return Content::Load("tables/sounds.json")[name]; }

std::vector<AudioClip> Clips(const DataNode& list) {
  auto clips = list.Texts();
  if (clips.empty()) list.Fail("expected at least one clip");
  return clips;
}

}  // namespace

std::vector<MySfxPack> MySfxPack::LoadAll() {
  std::vector<MySfxPack> packs;
  for (SfxType type : EnumValues<SfxType>()) packs.push_back({Clips(Group("sfx")[EnumName(type)]), type});
  return packs;
}

AudioData AudioData::Load() {
  AudioData data;
  // Only the first clip of a list is used; Clips has already checked that there is one.
  for (AudioType type : EnumValues<AudioType>()) data.audioClips[type] = Clips(Group("audio")[EnumName(type)]).front();
  // Music skips that check, and MusicManager::Play ignores an empty clip.
  for (MusicType type : EnumValues<MusicType>()) data.musicClips[type] = Group("music")[EnumName(type)].Text();
  return data;
}
