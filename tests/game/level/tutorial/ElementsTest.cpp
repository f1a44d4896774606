/*
 * Plays the scripted levels 6, 11 and 25 with a pupil who goes where the pointing hand leads, and
 * lets power-ups, skips and stray touches break in. Open is for levels with a script, as it waits
 * for one to run; tests of levels without one load them directly. Several tests end by asking for
 * normal play and another serve, because a script that is over could still have left input held
 * back.
 */
#include "game/board/powerups/PowerUpManager.h"
#include "game/board/tile/TileController.h"
#include "tests/support/TutorialTest.h"

using enum TutorialType;

class ElementsTest : public TutorialTest {
 protected:
  void Open(int level, uint64_t seed = 1) {
    phone.config.seed = seed;
    Shortcuts::OpenLevel(phone, level);
    ASSERT_TRUE(phone.WaitUntil([] { return !IsOver(); }));
  }

  void ExpectAnotherServe() {
    const int serves = Serves();
    EXPECT_TRUE(pupil.PlayUntil([&] { return Serves() > serves; }));
  }

  static bool IsBoxShut() { return GridManager::Instance->TileController(2, 3)->IsConvertedObstacle(); }
};

TEST_F(ElementsTest, TheJokerScriptEndsWithBothLinesAndRepeatsOnAReplay) {
  // The second round finds the script already completed once and must still get it from the start.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Open(6);
    pupil.FollowHand();
    pupil.FollowHand();
    EXPECT_EQ(OrderManager::Instance->CorrectOrder, 1);
    EXPECT_TRUE(phone.WaitUntil([] { return Line() == "Tutorial_JokerSuccess"; }, 0.1f));
    EXPECT_TRUE(phone.WaitUntil([] { return Line() == "Tutorial_JokerInfo"; }, 3.2f));
    ExpectNormalPlay();
    ExpectAnotherServe();
  }
}

TEST_F(ElementsTest, TheIceScriptLastsTheWholeLevel) {
  Open(11);
  EXPECT_EQ(Line(), "Tutorial_FrozenTileTutorial");
  EXPECT_TRUE(pupil.PlayUntil([] { return Serves() == 3; }));
  phone.Advance(8);
  EXPECT_TRUE(IsAt(FrozenTile));
  // The button is gone though the script is still on; at its start a skip is possible, as the test
  // of skips shows.
  EXPECT_FALSE(Sight::ShowsKey("Button_SkipTutorial"));
}

TEST_F(ElementsTest, TheBoxScriptPointsAtTheLastCardWhenThereIsNoSecond) {
  // Meat is the one food that refills, so the tomatoes of the fourth order can come only from the
  // four boxed cells. The first three serves use up the other cards, and the last is left alone in
  // the queue.
  phone.WriteContent("levels/25-1.json", R"({
    "grid": ["m m m m m", "m m #t #t m", "m m #t #t m", "m m m m m", "m m m m m", "m m m m m"],
    "spawn": {"meat": 1}, "goals": {"meat": 99}, "orders": ["4 meat", "4 meat", "4 meat", "4 meat, 4 tomato"]})");
  Open(25);
  EXPECT_TRUE(pupil.PlayUntil(IsOver));
  EXPECT_EQ(OrderManager::Instance->CorrectOrder, 4);
}

TEST_F(ElementsTest, APowerUpsInstructionCutsTheGreetingShort) {
  Shortcuts::OpenLevel(phone, 18);
  ASSERT_TRUE(phone.WaitUntil([&] { return !Line().empty(); }));
  // An infinite line would normally wait for the greeting to end; here it has to be up 0.6 seconds
  // after the power-up is used.
  PowerUpManager::Instance->UsePowerUp(PowerUpType::Mouth);
  phone.Advance(0.6f);
  EXPECT_TRUE(Sight::ShowsKey("Tutorial_MouthTutorial"));
}

TEST_F(ElementsTest, APowerUpTakesOverFromAScript) {
  Open(25);
  pupil.FollowHand();
  ASSERT_TRUE(phone.WaitUntil([] { return Pupil::SeesHand() && !OrderManager::Instance->IsServing(); }));
  PowerUpManager::Instance->UsePowerUp(PowerUpType::Mouth);
  phone.Frames(3);
  EXPECT_FALSE(Pupil::SeesHand());
  EXPECT_EQ(Line(), "Tutorial_MouthTutorial");
  // A check of the script while the power-up is in charge, and then the cancel, must not bring the
  // script back.
  TutorialManager::Instance->CheckTutorial();
  PowerUpManager::Instance->OnClick_Cancel();
  phone.Frames(3);
  ExpectNormalPlay();
  ExpectAnotherServe();
}

TEST_F(ElementsTest, AnEntryWithoutAScriptStartsNormalPlay) {
  phone.WriteContent("tables/tutorials.json", R"([{"game": "Main", "levels": [
    {"level": 3, "tutorial": "Bomb", "subLevel": 3}, {"level": 3, "tutorial": "Joker"},
    {"level": 5, "tutorial": "Hologram"}]}])");
  for (const int level : {3, 5}) {
    Shortcuts::OpenLevel(phone, level);
    EXPECT_TRUE(phone.WaitUntil([] { return !Line().empty(); }, 6)) << "the chef greets the player";
    ExpectAnotherServe();
    ExpectNormalPlay();
  }
}

// Only the first level judges serves; elsewhere the chef's word on a power-up refuses nothing.
TEST_F(ElementsTest, WithoutAnEntryNoServeIsRefusedAndEndingTwiceIsHarmless) {
  Shortcuts::OpenLevel(phone, 3);
  ASSERT_TRUE(phone.WaitUntil([] { return !Line().empty(); }, 6));
  TutorialManager& tutorial = *TutorialManager::Instance;
  tutorial.SetTutorial(Pan);
  // The result tells whether the serve is refused. A wrong one is passed in, and the Pan step lets
  // it through.
  EXPECT_FALSE(tutorial.OnSendOrder_Tutorial(false, OrderManager::Instance->listOrderController.front(), 0));
  tutorial.CheckTutorial();
  EXPECT_TRUE(IsAt(Pan));
  tutorial.EndTutorial();
  tutorial.EndTutorial();
  ExpectNormalPlay();
  ExpectAnotherServe();
}

TEST_F(ElementsTest, SkippingAtAnyStepLeavesNormalPlay) {
  for (const auto [level, moves] : {std::pair{6, 0}, {6, 1}, {6, 2}, {11, 0}, {25, 0}, {25, 1}, {25, 3}, {25, 4}}) {
    SCOPED_TRACE(fmt::format("level {} after {} moves", level, moves));
    Open(level);
    for (int i = 0; i < moves; ++i) {
      ASSERT_TRUE(phone.WaitUntil(Pupil::SeesHand));
      pupil.FollowHand();
    }
    ASSERT_TRUE(phone.TapText("Button_SkipTutorial"));
    phone.Advance(4);
    ExpectNormalPlay();
    ExpectAnotherServe();
  }
}

class ElementsRuns : public ElementsTest, public testing::WithParamInterface<int> {};

// The parameter is used as the seed, so the runs differ in what falls into the gaps.
TEST_P(ElementsRuns, TheBoxOpensWhateverTheRefill) {
  Open(25, GetParam());
  ASSERT_TRUE(pupil.PlayUntil([] { return IsAt(SendOrder); }));
  EXPECT_FALSE(IsBoxShut());
  // Taps on a tile of the opened box must leave the threaded skewer of eight as it is.
  for (int taps = 0; taps < 3; ++taps)
    phone.Tap(Sight::PositionOf(GridManager::Instance->TileController(2, 3)->Object()));
  EXPECT_EQ(GridManager::Instance->selectedTileList.size(), 8U);

  ASSERT_TRUE(pupil.PlayUntil(IsOver));
  EXPECT_EQ(OrderManager::Instance->CorrectOrder, 4);
  EXPECT_EQ(OrderManager::Instance->WrongOrder, 0);
  phone.Advance(4);
  ExpectNormalPlay();
}

TEST_P(ElementsRuns, WildTouchesNeverLockAScript) {
  RandomGenerator chance(GetParam());
  for (const int level : {6, 11, 25}) {
    Open(level, GetParam());
    const auto hasEnded = [] { return IsOver() || IsDecided() || GameManager::Instance->IsOfferOpen(); };
    // The cap turns a locked script into a failure: after 300 rounds without an end, a decision or
    // an offer, the check behind the loop names the level.
    for (int round = 0; round < 300 && !hasEnded(); ++round) {
      pupil.Fumble(chance, chance.Range(0, 15));
      pupil.Move();
    }
    EXPECT_TRUE(hasEnded()) << "stuck on level " << level;
  }
}

// Range leaves out its end, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(, ElementsRuns, testing::Range(1, 5));
