/*
 * Takes a fresh start of the game through the five boards of the first-play tutorial, by following
 * the hand, by wrong serves, by skipping and by random touches. Install waits for the first step,
 * and PlayTo lets the pupil play on to a named one. Refusal then tries a serve that the script
 * must reject, and the line it returns tells which rule spoke. Most tests go on to win, because it
 * is not enough for the script to end: the level has to stay playable.
 */
#include "engine/core/EnumNames.h"
#include "tests/support/TutorialTest.h"
#include "tools/playtest/phone/Popups.h"

using enum TutorialType;

class FirstPlayTest : public TutorialTest {
 protected:
  void Install(uint64_t seed = 1) {
    phone.config.seed = seed;
    phone.Start();
    ASSERT_TRUE(phone.WaitUntil([] { return IsAt(FirstPlay); }));
  }

  void PlayTo(TutorialType step) {
    ASSERT_TRUE(pupil.PlayUntil([&] { return IsAt(step); })) << "never came to " << EnumName(step);
    phone.Advance(1.1f);
  }

  void ExpectWin() {
    ASSERT_TRUE(pupil.PlayUntil(IsDecided)) << "stuck on board " << GameManager::Instance->currentSubLevel;
    EXPECT_EQ(GameManager::Instance->currentSubLevel, 5);
    EXPECT_TRUE(Popups::Await(phone, PanelPopupType::LevelEndWin, 30));
  }

  // A refused serve must leave the count of serves alone. The line is read right after the tap, so
  // it is the answer to this serve.
  std::string Refusal(const std::vector<Vec2>& cells, size_t card) {
    const int serves = Serves();
    pupil.Thread(cells);
    pupil.TapCard(card);
    EXPECT_EQ(Serves(), serves);
    return Line();
  }
};

TEST_F(FirstPlayTest, FollowingTheHandLeadsFromTheSplashToTheMap) {
  std::vector<std::string> heard;
  phone.afterFrame = [&] {
    // The hook is set before the start, when there is no bubble to ask yet; a line that stays up
    // over many frames is noted once.
    if (!DialogPanel::Instance || Line().empty()) return;
    if (heard.empty() || heard.back() != Line()) heard.push_back(Line());
  };
  Install();
  ASSERT_TRUE(pupil.PlayUntil(IsOver));
  phone.Frames(2);
  ExpectNormalPlay();
  std::vector<std::string> script;
  for (const std::string step :
       {"EnterLevel", "ClickOrder", "FirstSuccess", "GoalsInfo", "SecondLevelEnter", "SecondLevelClickOrder",
        "SecondSuccess", "ThirdLevelEnter", "ThirdSuccess", "FourthLevelEnter", "FourthLevelSuccess",
        "FourthLevelSecondSuccess", "FifthLevelEnter"}) {
    script.push_back("Tutorial_FirstPlay" + step);
  }
  EXPECT_EQ(heard, script);

  std::string reported;
  for (const AnalyticsRecord& record : phone.Services().Analytics(AnalyticsService::Event)) {
    if (!record.name.starts_with("tutorial_")) continue;
    // Steps are noted by their value and the other events by name, so one string proves the order
    // and shows that no step is missing or sent twice.
    reported += (record.name == "tutorial_step" ? record.values.at("value") : record.name) + ' ';
  }
  EXPECT_EQ(reported, "tutorial_begin 1 2 3 4 5 6 7 8 9 tutorial_complete ");

  ExpectWin();
  ASSERT_TRUE(phone.TapText("Win_Next", 10));
  ASSERT_TRUE(phone.TapText("TipBox_Collect", 10));
  Shortcuts::WaitForScene(phone, "MainMenu");
}

TEST_F(FirstPlayTest, SkippingTheArrowAtOnceStillLightsTheSecondBoard) {
  Install();
  ASSERT_TRUE(pupil.PlayUntil([] { return IsAt(FirstPlayStageThree); }));
  ASSERT_TRUE(phone.TapText("Button_GoalsUnderstood"));
  EXPECT_TRUE(phone.WaitUntil([] { return IsAt(FirstPlaySecondSubLevel); }, 1));
  EXPECT_FALSE(Sight::ShowsKey("Button_GoalsUnderstood"));
  ExpectWin();
}

TEST_F(FirstPlayTest, ASlowRebuildIsWaitedFor) {
  Install();
  // The longer wait holds up the queue after a serve. Having no wrong order at the end shows that
  // the pupil was not led on too early.
  OrderManager::Instance->faceDialogWaitTime = 9;
  ASSERT_TRUE(pupil.PlayUntil(IsDecided, 2000));
  EXPECT_EQ(OrderManager::Instance->WrongOrder, 0);
}

TEST_F(FirstPlayTest, TheFourthBoardWantsAFullComboFirst) {
  Install();
  PlayTo(FirstPlayFourthSubLevel);
  EXPECT_EQ(Refusal({{1, 0}, {2, 0}, {3, 0}}, 1), "Tutorial_FirstPlayFourthOrderSendWarning");
  const std::vector<Vec2> seven{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 4}, {3, 4}, {3, 3}};
  EXPECT_EQ(Refusal(seven, 0), "Tutorial_FirstPlayComboOrderWarn");
  PlayTo(FirstPlayFourthSubLevel_Stage2);
  ASSERT_TRUE(phone.WaitUntil([] { return !OrderManager::Instance->IsServing(); }));
  EXPECT_EQ(Refusal({{1, 0}, {2, 0}}, 0), "Tutorial_FirstPlayFourthOnionVrellWrong");
  ExpectWin();
}

TEST_F(FirstPlayTest, TheFifthWrongServeBringsTheHandBack) {
  Install();
  PlayTo(FirstPlayThirdSubLevel);
  EXPECT_EQ(Refusal({{1, 3}, {2, 3}}, 0), "Tutorial_FirstPlayWarningSendPerfect");

  PlayTo(FirstPlayFifthSubLevel);
  const std::vector<std::pair<size_t, std::string>> refusals{{0, "FifthOrderWrongFirst"},
                                                             {1, "FifthOrderWrongSecond"},
                                                             {2, "FifthOrderWrongThird"},
                                                             {0, "WarningSendPerfect"},
                                                             {0, "FifthOrderWrongFirst"}};
  // The hand is looked for before each try, the fifth included, so four refusals are not enough to
  // bring it back.
  for (const auto& [card, line] : refusals) {
    EXPECT_FALSE(Pupil::SeesHand());
    EXPECT_EQ(Refusal({{0, 4}, {1, 4}}, card), "Tutorial_FirstPlay" + line);
  }
  // The threaded tiles are let go, so the hand can lead the whole serve again in two moves. It is
  // the sixth correct one: the boards before took five.
  EXPECT_TRUE(GridManager::Instance->selectedTileList.empty());
  pupil.FollowHand();
  pupil.FollowHand();
  EXPECT_EQ(OrderManager::Instance->CorrectOrder, 6);
  phone.Frames(2);
  ExpectNormalPlay();
  ExpectWin();
}

TEST_F(FirstPlayTest, TheHelpCanBeSkipped) {
  Install();
  PlayTo(FirstPlayFifthSubLevel);
  // Five refusals on one card count just like refusals spread over three.
  for (int i = 0; i < 5; ++i) Refusal({{0, 4}, {1, 4}}, 1);
  ASSERT_TRUE(IsAt(FirstPlayFifthHelpPlayer));
  ASSERT_TRUE(phone.TapText("Button_SkipTutorial"));
  phone.Frames(2);
  ExpectNormalPlay();
  ExpectWin();
}

TEST_F(FirstPlayTest, TheOnionsMayBeServedBeforeTheComboCardHasFlown) {
  Install();
  PlayTo(FirstPlayFourthSubLevel);
  OrderManager::Instance->faceDialogWaitTime = 9;
  ASSERT_TRUE(pupil.PlayUntil([] { return IsAt(FirstPlayFourthSubLevel_Stage2); }));
  ASSERT_TRUE(phone.WaitUntil([] { return GameManager::Instance->isInteractive; }));
  // Nothing sent yet means that the combo card is still on its way, which is the moment this test
  // is about.
  ASSERT_EQ(OrderManager::Instance->sentOrderCount, 0);
  pupil.Move();
  EXPECT_EQ(Serves(), 5);
  ExpectWin();
}

class FirstPlayRuns : public FirstPlayTest, public testing::WithParamInterface<int> {};

// The parameter counts the steps that are played first.
TEST_P(FirstPlayRuns, SkippingAtAnyStepLeavesALevelThatCanBeWon) {
  // The same number is also the seed, so the runs differ in their random draws as well as in the
  // step that is skipped.
  Install(GetParam());
  for (int i = 0; i < GetParam(); ++i) {
    const TutorialType step = TutorialManager::Instance->ActiveTutorialType();
    ASSERT_TRUE(pupil.PlayUntil([&] { return !IsAt(step); }));
  }
  ASSERT_TRUE(phone.TapText("Button_SkipTutorial"));
  phone.Advance(6);
  ExpectNormalPlay();
  ExpectWin();
}

TEST_P(FirstPlayRuns, WildTouchesNeverLockTheLevel) {
  RandomGenerator chance(GetParam());
  Install(GetParam());
  for (int round = 0; round < 300 && !IsOver(); ++round) {
    pupil.Fumble(chance, chance.Range(0, 25));
    pupil.Move();
  }
  ASSERT_TRUE(IsOver()) << "stuck at " << EnumName(TutorialManager::Instance->ActiveTutorialType());
  // Refused serves are not counted as wrong ones, so random touches must leave this at zero.
  EXPECT_EQ(OrderManager::Instance->WrongOrder, 0);
  ExpectWin();
}

// The runs go from 0, a skip at the very first step, to 10.
INSTANTIATE_TEST_SUITE_P(, FirstPlayRuns, testing::Range(0, 11));
