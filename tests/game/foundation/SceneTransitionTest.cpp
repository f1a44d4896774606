/*
 * Drives a simulated phone through starts and scene changes, and checks what the transition
 * manager shows, blocks, plays and reports on the way. A start goes through Intro to GameScene
 * when no earlier play is recorded, and otherwise to MainMenu. Faults in the sandbox services hold
 * a start at a chosen point, so that both orders of events can be seen. The fixture collects
 * looping clips frame by frame, which gives the order of the music over a whole journey.
 */
#include "engine/audio/Audio.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "game/foundation/events/Track.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/foundation/loading/FadingCanvas.h"
#include "game/foundation/loading/FoodRainDisplay.h"
#include "game/foundation/loading/SceneHolder.h"
#include "game/foundation/loading/SceneTransitionManager.h"
#include "game/level/data/LevelHolder.h"
#include "game/level/flow/GameManager.h"
#include "game/meta/event/GameEventManager.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;

namespace {

struct HeartDisplay : Tracked {
  void Redraw() { ++redraws; }
  int redraws = 0;
};

struct SceneTransitionTest : GameTest {
  SceneTransitionTest() {
    // The mixer's command list covers the current frame, so it has to be read after each one.
    // Looping marks a clip as music and keeps sound effects out of the list.
    phone.afterFrame = [this] {
      for (const AudioCommand& command : PerRun<Mixer>().Commands()) {
        if (command.kind == AudioCommand::Kind::Play && command.loop) music.push_back(command.clip);
      }
    };
  }
  // The callback holds this and writes to music, and the phone outlives both, so it is cleared
  // before the members go.
  ~SceneTransitionTest() override { phone.afterFrame = {}; }

  static SceneTransitionManager& Manager() { return *SceneTransitionManager::Instance; }
  // Asks which node a touch in the middle of the screen would reach. That tests whether the cover
  // blocks input, not whether it can be seen.
  bool IsCovered() const {
    return HitTest::At(phone.screenSize / 2.0f) == Manager().backgroundSpriteRenderer->Object();
  }

  std::vector<std::string> music;
};

}  // namespace

TEST_F(SceneTransitionTest, AFirstStartGoesStraightIntoLevelOne) {
  phone.Start();
  Shortcuts::WaitForScene(phone, "GameScene");
  EXPECT_TRUE(GameManager::Instance->isGameStarted);
  EXPECT_EQ(LevelHolder::Get().SelectedLevel, 1);
  EXPECT_EQ(Prefs::GetInt(PlayerPrefKey::IS_IT_FIRST_PLAY), 1);
  EXPECT_FALSE(IsCovered());
  EXPECT_FALSE(Sight::Shown<FadingCanvas>());
  EXPECT_THAT(music, ElementsAre("music/main_menu", "music/game"));
  EXPECT_EQ(phone.Services().State().targetFrameRate, 60);
  EXPECT_TRUE(phone.Services().State().screenStaysAwake);
}

// Whether the intro's wait ends before the cloud services have started or after.
TEST_F(SceneTransitionTest, TheIntroReportsItsScreenOnceTheCloudHasStarted) {
  const auto loadingViews = [this] {
    return std::ranges::count(
        phone.Services().Analytics(AnalyticsService::Event),
        AnalyticsRecord{"screen_view", {{"screen_class", "Loading"}, {"screen_name", "Loading"}}});
  };
  phone.Start();
  // With the check stalled nothing is reported at three seconds, yet the start still reaches
  // GameScene, and by then the view has been reported once.
  phone.Services().SetFault(SandboxService::CloudCheck, Fault::Stall);
  phone.Advance(3);
  EXPECT_EQ(Scenes::ActiveName(), "Intro");
  EXPECT_EQ(loadingViews(), 0);
  Shortcuts::WaitForScene(phone, "GameScene");
  EXPECT_EQ(loadingViews(), 1);
  // No level has been recorded, so the next start heads for GameScene again and not for the menu.
  EXPECT_FALSE(Prefs::Has(PlayerPrefKey::LAST_ENTERED_LEVEL));

  phone.Start();
  phone.Services().SetFault(SandboxService::CloudCheck, Fault::None);
  Shortcuts::WaitForScene(phone, "GameScene");
  // The analytics records carry over from the first start, so one more report makes two.
  EXPECT_EQ(loadingViews(), 2);
}

TEST_F(SceneTransitionTest, ALaterStartWaitsForTheCloudRecordAndOpensTheMenu) {
  Shortcuts::OpenMenu(phone);
  Prefs::SetInt(PlayerPrefKey::LAST_ENTERED_LEVEL, 12);
  phone.Frames();
  // Clears the log so that the count of waiting messages covers the second start alone.
  phone.ClearLog();
  phone.Start();
  phone.Services().SetFault(SandboxService::Database, Fault::Stall);
  phone.Advance(6);
  EXPECT_EQ(Scenes::ActiveName(), "Intro");
  EXPECT_TRUE(Sight::Shown<IntroDisplay>());
  // Six seconds of waiting write the message once, not once a frame.
  EXPECT_EQ(phone.Logged("SceneTransition Waiting..."), 1);
  // The local 12 is already gone while the database is stalled, so the wait can't be decided by
  // the old value.
  EXPECT_EQ(Prefs::GetInt(PlayerPrefKey::LAST_ENTERED_LEVEL), 0);

  phone.Services().SetFault(SandboxService::Database, Fault::None);
  Shortcuts::WaitForScene(phone, "MainMenu");
}

TEST_F(SceneTransitionTest, TheCoverSwallowsTouchesAtOnceAndDropsASecondTransition) {
  Shortcuts::OpenMenu(phone);
  LevelHolder::Get().SelectMainLevel(2);
  Manager().Transition(TransitionStates::MainToGame);
  // Dropped because a transition is running. Had it been accepted, the previous scene would no
  // longer be MainMenu.
  Manager().Transition(TransitionStates::GameToMain);
  // An unknown state throws even now, so the value is looked up before a second transition is
  // dropped.
  EXPECT_THROW(Manager().Transition(static_cast<TransitionStates>(4)), std::out_of_range);
  EXPECT_EQ(SceneHolder::Get().PreviousSceneName, "MainMenu");
  phone.Frames();
  EXPECT_TRUE(IsCovered());
  phone.Advance(2);
  EXPECT_TRUE(Sight::Shown<DidYouKnowDisplay>()) << "a tip needs time to be read";

  phone.Advance(5);
  EXPECT_TRUE(Shortcuts::HasArrived("GameScene"));
  EXPECT_FALSE(IsCovered());
}

TEST_F(SceneTransitionTest, ComingBackToTheMenuRedrawsTheHeartsAndChangesTheMusic) {
  Shortcuts::OpenLevel(phone, 2);
  HeartDisplay header, popup;
  Manager().Transition(TransitionStates::GameToMain);
  ASSERT_TRUE(phone.WaitUntil([] { return Scenes::ActiveName() == "MainMenu"; }));
  EXPECT_TRUE(Sight::IsShown(Manager().bigLogoCanvas->Object()));
  // Listening begins once MainMenu is active but still hidden by the logo, so the single redraw
  // counted for each display falls between loading the scene and uncovering it.
  VaskEventManager::StartListening(events::kHeaderHeartAmount, &header, &HeartDisplay::Redraw);
  VaskEventManager::StartListening(events::kHeartPopupCounter, &popup, &HeartDisplay::Redraw);
  Shortcuts::WaitForScene(phone, "MainMenu");
  EXPECT_EQ(header.redraws, 1);
  EXPECT_EQ(popup.redraws, 1);
  EXPECT_THAT(music, ElementsAre("music/main_menu", "music/game", "music/main_menu"));
}

TEST_F(SceneTransitionTest, TheValentineLookLastsAsLongAsTheEvent) {
  Shortcuts::OpenLevel(phone, 2);
  EXPECT_EQ(Manager().backgroundSpriteRenderer->sprite, Manager().valentinesBackground);

  Manager().Transition(TransitionStates::GameToMain);
  phone.Advance(0.6f);
  // By 0.6 seconds the last sprite of the rain has reached its final alpha, 132 of 255 or about
  // 0.52, rather than full opacity.
  EXPECT_FLOAT_EQ(Manager().foodRainDisplayValentines->foodRainSprites.back()->color.a, 132.0f / 255);
  Shortcuts::WaitForScene(phone, "MainMenu");

  // Puts the end just behind the present. The background is chosen anew on the way to the level,
  // so the normal one appears without a restart.
  GameEventManager::Instance->valentinesEventEndDate = Time::Now() - TimeSpan(1);
  Shortcuts::OpenLevel(phone, 2);
  EXPECT_EQ(Manager().backgroundSpriteRenderer->sprite, Manager().normalBackground);
}

TEST_F(SceneTransitionTest, EveryLevelHasATipThatFitsItsCardInEveryLanguage) {
  Shortcuts::OpenMenu(phone);
  for (int level = 1; level <= 40; ++level) {
    LevelHolder::Get().SelectedLevel = level;
    // The index is drawn at random among the tips for the selected level, so each level is checked
    // with one draw. Both ends of the range belong to it.
    const auto [lowest, highest] = Manager().didYouKnowDisplayList.at(Manager().GetRandomDisplayIndex())->levelRange;
    EXPECT_TRUE(lowest <= level && level <= highest) << level;
  }
  for (const std::string& locale : Localization::Locales()) {
    Localization::SetLocale(locale);
    // The tip has a count to fill in, and it must be filled again after each change of language.
    EXPECT_EQ(Manager().hatInfoText->Text(), Localization::Text("Tip_Hat", {{"count", 3}}));
    for (const auto& label : Manager().Object()->GetAllInChildren<Label>())
      EXPECT_FALSE(label->Overflows()) << label->Text();
  }
}

TEST_F(SceneTransitionTest, ASecondVisitToTheIntroIsCoveredByTheFirstManager) {
  Shortcuts::OpenMenu(phone);
  const auto first = SceneTransitionManager::Instance;
  // Intro is loaded a second time while the first manager lives on. The intro picture shown must
  // belong to that manager, and Instance must not change.
  Scenes::Load("Intro");
  phone.Advance(0.5f);
  EXPECT_EQ(Sight::Shown<IntroDisplay>(), first->introDisplay);
  Shortcuts::WaitForScene(phone, "MainMenu");
  EXPECT_EQ(SceneTransitionManager::Instance, first);
  EXPECT_FALSE(Sight::Shown<IntroDisplay>());
}

TEST_F(SceneTransitionTest, ALoadThatWasCutOffDoesNotHangTheNextLevel) {
  Shortcuts::OpenMenu(phone);
  Track::SetActive(Track::kLoadTile, true);
  // Leaves a start without its end, as a load that was cut off would. Unless the key is reset, the
  // next load's start would be the second one open and its end would report nothing.
  Track::Start(Track::kLoadTile);
  Shortcuts::OpenLevel(phone, 2);
  EXPECT_TRUE(GameManager::Instance->isGameStarted);
}
