/*
 * Checks sound effects, music and the colour filter against the player's settings, starting from
 * an open menu. Settings go through SettingsManager, and the results are read from the mixer, the
 * camera and the filter's label. Later starts show which choices were stored. Effects are cut at
 * the source when switched off, while music keeps playing at volume 0.
 */
#include "engine/audio/AudioSource.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Label.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/audio/MusicManager.h"
#include "game/foundation/vision/ColorBlindChanger.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/playerdata/settings/SettingsManager.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct SoundAndVisionTest : GameTest {
  SoundAndVisionTest() { Shortcuts::OpenMenu(phone); }

  // In this frame.
  static std::vector<AudioClip> Played() {
    std::vector<AudioClip> clips;
    for (const AudioCommand& command : PerRun<Mixer>().Commands()) {
      if (command.kind == AudioCommand::Kind::Play) clips.push_back(command.clip);
    }
    return clips;
  }

  static float MusicVolume() { return PerRun<Mixer>().Volume(MusicManager::kMixerGroup); }
};

}  // namespace

TEST_F(SoundAndVisionTest, EffectsPlayByIndexAndPitchUntilTheyAreSwitchedOff) {
  AudioManager& audio = *AudioManager::Instance;
  audio.Play(SfxType::Star, 2);
  // Of the two Star calls just one is heard, as star_3.
  audio.Play(SfxType::Star, 3);
  audio.Play(SfxType::CardOpen);
  audio.PlayAudioOneShot(AudioType::FoodSelect, 0.3f);
  EXPECT_THAT(Played(), ElementsAre("sfx/star_3", "sfx/card_open", "sfx/food_select"));
  EXPECT_EQ(PerRun<Mixer>().Commands().back().pitch, 0.3f);

  SettingsManager::Instance->SetSettings(PlayerPrefKey::SETTINGS_SOUNDFX, false);
  // A new frame empties the command list, so the clips played above don't count below.
  phone.Frames();
  audio.Play(SfxType::Coin);
  audio.PlayAudioOneShot(AudioType::OrderFail, 1);
  EXPECT_THAT(Played(), IsEmpty());
  // The refused call asked for pitch 1, but the source keeps 0.3: nothing is touched while effects
  // are off.
  EXPECT_EQ(audio.audioSource->pitch, 0.3f);
}

TEST_F(SoundAndVisionTest, MusicFadesOutWithoutStoppingAndStartsSilentNextTime) {
  SettingsManager::Instance->SetSettings(PlayerPrefKey::SETTINGS_MUSIC, false);
  // Switching music off sends no stop command. The volume sinks instead and is about halfway down
  // after 0.1 seconds.
  EXPECT_THAT(PerRun<Mixer>().Commands(), IsEmpty());
  phone.Advance(0.1f);
  EXPECT_NEAR(MusicVolume(), 0.5f, 0.1);

  phone.Start();
  ASSERT_TRUE(phone.WaitUntil([] { return !Played().empty(); }));
  // The stored setting applies from the first clip: the track does start, but at volume 0 and
  // without a fade.
  EXPECT_EQ(MusicVolume(), 0);
}

TEST_F(SoundAndVisionTest, TheFilterCyclesEndsEnergySaveAndIsRemembered) {
  SettingsManager::Instance->SetSettings(PlayerPrefKey::SETTINGS_ENERGYSAVE, true);
  // Index 9 is already out of range, as the last case shows, so ten clicks must wrap round the
  // list at least once.
  for (int i = 0; i < 10; ++i) ColorBlindChanger::Instance->OnClick_ColorBlind();
  EXPECT_EQ(ColorBlindChanger::Instance->colorNameText->Text(), "Protanopia");
  EXPECT_FALSE(SettingsManager::Instance->energySave);
  // The filter is drawn in post-processing, so choosing one ends energy save and turns
  // post-processing on.
  EXPECT_TRUE(Camera::Main().postProcessing);
  const ColorMatrix chosen = Camera::Main().colorMatrix;
  EXPECT_NE(chosen, kIdentityColors);

  phone.Frames();
  Shortcuts::OpenMenu(phone);
  EXPECT_EQ(Camera::Main().colorMatrix, chosen);
  SettingsManager::Instance->SetSettings(PlayerPrefKey::SETTINGS_ENERGYSAVE, true);
  // The rule works the other way too: turning energy save on puts the filter back to Normal.
  EXPECT_EQ(ColorBlindChanger::Instance->colorNameText->Text(), "Normal");
}

TEST_F(SoundAndVisionTest, AStoredFilterOutOfRangeIsNormal) {
  // One value too high and one below zero. Both must give unchanged colours and a matching label
  // rather than an error.
  for (int stored : {9, -1}) {
    Prefs::SetInt(PlayerPrefKey::COLOR_BLIND, stored);
    phone.Frames();
    Shortcuts::OpenMenu(phone);
    EXPECT_EQ(Camera::Main().colorMatrix, kIdentityColors);
    EXPECT_EQ(ColorBlindChanger::Instance->colorNameText->Text(), "Normal");
  }
}
