/*
 * Drives the settings page and the in-level popup by tapping them as a player would, then checks
 * the effect on the settings, the camera, the save and the simulated phone services. Most tests
 * open the page first and then tap buttons by object name or by text. Many let time or frames pass
 * before checking, since the results need not be there at once. Some start the game again or enter
 * a level to see whether a choice holds there too.
 */
#include "PlayerTest.h"
#include "engine/localization/Localization.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/foundation/shell/MenuButtonManager.h"
#include "game/level/flow/GameManager.h"
#include "game/playerdata/developer/DebugManager.h"
#include "game/playerdata/developer/MainMenuDebugPanel.h"
#include "game/playerdata/settings/SettingsPanelPopup.h"
#include "game/playerdata/text/CapsuleLocalizeString.h"
#include "game/playerdata/text/UrlManager.h"
#include "game/services/AppSetting.h"

namespace {

using testing::ElementsAre;

class SettingsTest : public PlayerTest {
 protected:
  static SettingsManager& Settings() { return *SettingsManager::Instance; }

  // The second that passes lets the page change finish before anything on it is tapped.
  void OpenPage() {
    Shortcuts::OpenMenu(phone);
    MenuButtonManager::Instance->ChangePage(static_cast<int>(MainMenuButtonType::Settings));
    phone.Advance(1);
  }

  // Taps the button in the object of that name.
  void Tap(const std::string& name) { ASSERT_TRUE(phone.Tap(Named(name)->GetInChildren<Button>()->Object())) << name; }
};

TEST_F(SettingsTest, ChoicesSurviveARestartAndADamagedSave) {
  // The game starts in the phone's language, so one tap on the language button moves it from
  // Turkish to English. The phone stays Turkish, so finding English after a restart shows that the
  // choice was stored.
  phone.config.systemLocale = "tr";
  OpenPage();
  EXPECT_EQ(Localization::Locale(), "tr");
  for (const char* name : {"Settings_Music", "Settings_Vibration", "Settings_PersonalAds", "Settings_Language"})
    Tap(name);
  EXPECT_EQ(phone.Services().State().adConsent, false);
  EXPECT_EQ(Heard({"user_property", {{"UserPersonalizedAds", "false"}}}), 1);
  phone.Frames();

  Launch();
  EXPECT_EQ(Localization::Locale(), "en");
  // Music and vibration were tapped once and are off. The sound effects were not touched, so they
  // stay on.
  EXPECT_THAT((std::array{Settings().music, Settings().soundFx, Settings().vibration}),
              ElementsAre(false, true, false));

  // With the player's save emptied, the choices must still be there, so they cannot depend on that
  // file.
  PutOnDisk("");
  Launch();
  EXPECT_EQ(Localization::Locale(), "en");
  EXPECT_FALSE(Settings().music);
  EXPECT_FALSE(Settings().personalAds);
}

TEST_F(SettingsTest, EnergySaveAndAColourFilterSwitchEachOtherOff) {
  OpenPage();
  const auto knob = Named("Settings_EnergySave")->GetInChildren<Slider>();
  // The filter comes first, so switching on energy saving has something to clear: the label
  // returns to "Normal" and post-processing stops.
  Tap("Settings_ColorVision");
  Tap("Settings_EnergySave");
  phone.Advance(0.5f);
  EXPECT_FALSE(Camera::Main().postProcessing);
  EXPECT_TRUE(Sight::ShowsText("Normal"));
  EXPECT_EQ(knob->Value(), 1);

  Tap("Settings_ColorVision");
  phone.Advance(0.5f);
  EXPECT_TRUE(Camera::Main().postProcessing);
  EXPECT_NE(Camera::Main().colorMatrix, kIdentityColors);
  EXPECT_EQ(knob->Value(), 0);

  // The filter is still on from the steps above. This time energy saving is switched on through
  // the manager inside a level, with no settings page to react, and the page must show the result
  // when it is next opened.
  Shortcuts::OpenLevel(phone, 2);
  Settings().SetSettings(PlayerPrefKey::SETTINGS_ENERGYSAVE, true);
  phone.Frames();
  OpenPage();
  EXPECT_TRUE(Sight::ShowsText("Normal"));
}

TEST_F(SettingsTest, EnergySaveForgetsTheFilterWhereverItIsSwitchedOn) {
  for (const bool inLevel : {false, true}) {
    OpenPage();
    Tap("Settings_ColorVision");
    ASSERT_NE(Camera::Main().colorMatrix, kIdentityColors);
    if (inLevel) {
      Shortcuts::OpenLevel(phone, 3);
      // The level has to be interactive before its settings button is tapped.
      ASSERT_TRUE(phone.WaitUntil([] { return GameManager::Instance->isInteractive; }));
      ASSERT_TRUE(phone.Tap(GameManager::Instance->settingsButton->Object()));
    }
    // On and then off again: with post-processing back, a filter that had merely been hidden would
    // show.
    Tap("Settings_EnergySave");
    Tap("Settings_EnergySave");
    phone.Advance(0.5f);
    EXPECT_TRUE(Camera::Main().postProcessing) << inLevel;
    EXPECT_EQ(Camera::Main().colorMatrix, kIdentityColors) << inLevel;

    // Opening the page anew must not bring the old filter back from a stored choice.
    OpenPage();
    EXPECT_EQ(Camera::Main().colorMatrix, kIdentityColors) << inLevel;
    EXPECT_TRUE(Sight::ShowsText("Normal")) << inLevel;
  }
}

TEST_F(SettingsTest, RemindersFollowThePlayersOwnAnswer) {
  OpenPage();
  // The answers go from no to yes and back, so the last step shows that the three scheduled
  // reminders are also taken away again.
  for (const auto& [answer, scheduled] : {std::pair{"Reminders_No", 0}, {"Reminders_Yes", 3}, {"Reminders_No", 0}}) {
    Tap("Settings_Reminders");
    ASSERT_TRUE(phone.TapText(answer));
    phone.Advance(6);
    EXPECT_EQ(phone.Services().Schedule().size(), scheduled);
    EXPECT_EQ(Sight::ShowsKey("Settings_On"), scheduled > 0);
  }
}

TEST_F(SettingsTest, LinksReachThePhone) {
  OpenPage();
  Tap("Settings_UserId");
  ASSERT_TRUE(phone.TapText("Settings_Privacy"));
  // A plain "+" may be read as a space and a plain "&" would end the body, so they become %2B and
  // %26. The letter ş takes two bytes in UTF-8 and becomes %C5%9F.
  UrlManager::SendEmail("help@example.com", "1+1 şiş", "a&b");
  EXPECT_EQ(phone.Services().State().clipboard, Sandbox::CloudUserId("player"));
  EXPECT_THAT(
      phone.Services().State().openedUrls,
      ElementsAre(AppSetting("privacyPolicyUrl"), "mailto:help@example.com?subject=1%2B1%20%C5%9Fi%C5%9F&body=a%26b"));
}

TEST_F(SettingsTest, RestoringPurchasesBlocksTheScreenUntilTheStoreAnswers) {
  OpenPage();
  // The stall has to be set before the tap, so that the restore is still waiting when the block is
  // checked. Lifting it lets the store answer, and the screen must be free within five seconds.
  phone.Services().SetFault(SandboxService::Store, Fault::Stall);
  ASSERT_TRUE(phone.TapText("Settings_Restore"));
  EXPECT_FALSE(Sight::CanTap(Named("Settings_UserId")));
  phone.Services().SetFault(SandboxService::Store, Fault::None);
  EXPECT_TRUE(phone.WaitUntil([] { return Sight::CanTap(Named("Settings_UserId")); }, 5));
}

TEST_F(SettingsTest, ThePopupInALevelSetsSoundsAndOnlyAsksAboutLeaving) {
  Shortcuts::OpenLevel(phone, 12);
  EXPECT_FALSE(DebugManager::Instance);
  PanelManager::Instance->OpenPopup(PanelPopupType::Settings);
  Tap("Settings_Sound");
  EXPECT_FALSE(Settings().soundFx);
  ASSERT_TRUE(phone.TapText("Settings_Quit"));
  EXPECT_FALSE(Sight::Shown<SettingsPanelPopup>());
  EXPECT_TRUE(IsOpen(PanelPopupType::LevelLeaveConfirmation));
  // Asking to quit just opens the confirmation, so no heart may be lost yet.
  EXPECT_EQ(Record().heart, 5);
}

TEST_F(SettingsTest, OnlyADeveloperCanUnlockAndLockTheLevels) {
  Shortcuts::OpenMenu(phone);
  EXPECT_FALSE(Scenes::Find<MainMenuDebugPanel>());

  // The menu is opened again because the tools are looked for as it opens, and the first one was
  // opened without the developer flag.
  phone.config.developer = true;
  Shortcuts::OpenMenu(phone);
  Tap("Wrench");
  Tap("Unlock all levels");
  EXPECT_EQ(OnDisk().ReachedLevel(), 40);
  Tap("Lock all levels");
  EXPECT_EQ(OnDisk().ReachedLevel(), 1);
  // A few frames let the change reach the cloud. One score must be left there, so locking has to
  // remove the others and not just lower the level on the disk.
  phone.Frames(3);
  EXPECT_EQ(InCloud("userLevelScore").size(), 1);

  // The intro's second set of managers must leave the first as it is.
  Settings().SetSettings(PlayerPrefKey::SETTINGS_ENERGYSAVE, true);
  Tap("Back to intro");
  Shortcuts::WaitForScene(phone, "MainMenu");
  // Energy saving was switched on before the intro, so post-processing must still be off after it.
  EXPECT_FALSE(Camera::Main().postProcessing);
  EXPECT_EQ(OnDisk().ReachedLevel(), 1);
}

TEST_F(SettingsTest, LinesAreDealtInOrderAndThenFromARandomOneToTheEnd) {
  phone.Start();
  CapsuleLocalizeString lines({"a", "b", "c"});
  std::string dealt;
  while (dealt.size() < 60 || !dealt.ends_with('c')) dealt += lines.Get();
  // The dealing stops on a "c", so the last run is complete and the pattern can match the whole
  // text. After the first "abc", each run starts at any line and goes on to the end, as in "abc",
  // "bc", "c".
  EXPECT_THAT(dealt, testing::MatchesRegex("abc(abc|bc|c)+"));
  // Lines dealt in plain order forever would match the pattern too. A "b" straight after a "c"
  // proves that some run began in the middle.
  EXPECT_THAT(dealt, testing::HasSubstr("cb"));
}

}  // namespace
