/*
 * Reads the chef's lines from a JSON table and answers two questions about each: how long it stays
 * up and which clip voices it. LoadAll makes one entry per key, and the form of the "voice" and
 * "time" nodes settles the clip and time types that PickVoice and ReadTime later switch on.
 */
#include "game/level/chef/DialogData.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/storage/Content.h"

namespace {

template <class T>
T AnyOrNone(const std::vector<T>& list) {
  // An empty list has no index to draw, so it gives a default value: an empty pack or an empty
  // clip.
  return list.empty() ? T() : list[Random::Cosmetic().Range(0, static_cast<int>(list.size()))];
}

// "voice" is a mood of the sound table, or a list of clips.
void ReadVoice(const DataNode& voice, DialogData& line) {
  if (voice.IsList()) {
    line.clipType = DialogSFXType::Manuel;
    line.clips = voice.Texts();
  } else {
    // The clip type stays at its default, Packs, so PickVoice looks in the pack added here.
    line.sfxPacks.push_back(Content::Load("tables/sounds.json")["voice"][voice.Text()].Texts());
  }
}

// "time" is "Auto", "Infinite", or a number of seconds.
void ReadTiming(const DataNode& time, DialogData& line) {
  line.timeType = time.IsText() ? time.Enum<DialogTimeType>() : DialogTimeType::Manuel;
  if (!time.IsText()) line.showTime = time.Float();
}

}  // namespace

float DialogData::ReadTime(const std::string& text, float timePerWord) const {
  switch (timeType) {
    case DialogTimeType::Auto:
      // Counts words as spaces plus one: a text with two spaces makes three words, or 4.5 seconds
      // at 1.5 per word. An empty text still counts as one.
      return timePerWord * static_cast<float>(std::ranges::count(text, ' ') + 1);
    case DialogTimeType::Manuel:
      return showTime;
    case DialogTimeType::Infinite:
      // No elapsed time reaches infinity, so such a line has to be ended from outside its timer.
      return std::numeric_limits<float>::infinity();
  }
  ThrowOutOfRange("type", timeType);
}

AudioClip DialogData::PickVoice() const {
  switch (clipType) {
    case DialogSFXType::Packs:
      // Draws a pack first and then a clip within it, so a clip in a small pack comes up more
      // often than one in a large pack.
      return AnyOrNone(AnyOrNone(sfxPacks));
    case DialogSFXType::Manuel:
      return AnyOrNone(clips);
  }
  ThrowOutOfRange("type", clipType);
}

std::vector<DialogData> DialogData::LoadAll() {
  const DataNode table = Content::Load("tables/dialogs.json");
  std::vector<DialogData> lines;
  for (const std::string& key : table.Keys()) {
    DialogData& line = lines.emplace_back();
    line.localizedString = key;
    ReadVoice(table[key]["voice"], line);
    ReadTiming(table[key]["time"], line);
  }
  return lines;
}
