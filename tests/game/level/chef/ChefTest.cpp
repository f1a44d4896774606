/*
 * Checks what the chef says, for how long and with which pose. One fixture silences the greeting
 * of level 3, fires events straight at the handler and collects the lines that the bubble
 * announces; the other starts levels from scratch and samples the bubble after each frame, adding
 * up how long a line stays. The bubble's queueing rules matter to the first: a line with an end
 * makes the next such line vanish while it is up, so the helpers close the bubble between events.
 */
#include <set>

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/Label.h"
#include "game/level/chef/DialogHandler.h"
#include "game/level/chef/DialogPanel.h"
#include "game/level/chef/DumoController.h"
#include "game/level/chef/DumoManager.h"
#include "game/level/chef/DumoZestroAnimationHandler.h"
#include "game/level/flow/GameManager.h"
#include "game/level/orders/OrderManager.h"
#include "game/level/score/ScoreManager.h"
#include "game/level/tutorial/TutorialManager.h"
#include "tests/support/GameTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::StartsWith;

// A level in play, with a silent chef.
class ChefTest : public GameTest {
 protected:
  using Lines = std::vector<std::string>;

  // The greeting is awaited and closed before the listener is added, so it is not among the heard
  // lines. Closing with false leaves the bubble usable; true shuts it for good.
  void SetUp() override {
    Shortcuts::OpenLevel(phone, 3);
    ASSERT_TRUE(phone.WaitUntil([] { return Bubble().IsOpen(); }));
    Bubble().InstantClose(false);
    Bubble().onLine.Add(Bind(DialogPanel::Instance, [this] { heard_.push_back(Bubble().CurrentLine()); }));
  }

  static DialogPanel& Bubble() { return *DialogPanel::Instance; }
  static DialogHandler& Chef() { return *DialogHandler::Instance; }
  static const std::string& Pose() { return DumoManager::Instance->activeDumoController->animator->CurrentState(); }

  // What he says to the end, after the events so far.
  Lines Heard() {
    // Long enough for the lines with an end that these tests queue; an infinite one is still up
    // afterwards and has to be closed by hand. Handing the list over empties it for the next case.
    phone.Advance(9);
    Bubble().InstantClose(false);
    return std::exchange(heard_, {});
  }

  // His first line, if any, after each of that many events.
  Lines Answers(int level, int events, const std::function<void()>& event) {
    // Just the number is changed and no level is loaded: the handler picks its words by it, while
    // its memory of earlier events carries on from one call to the next.
    GameManager::Instance->currentLevel = level;
    Lines answers;
    for (int i = 0; i < events; ++i) {
      event();
      answers.push_back(Bubble().CurrentLine());
      Bubble().InstantClose(false);
    }
    return answers;
  }

 private:
  Lines heard_;
};

TEST_F(ChefTest, OnlyAnInfiniteLineWaitsOrIsWaitedBehind) {
  const std::string finite = "Dialog_ShowTime", other = "Dialog_FireWarning", infinite = "Tutorial_MouthTutorial";
  // Behind a line with an end, a second one is lost but an infinite one waits. Behind an infinite
  // one, both others wait in order, and a repeat of a waiting line is dropped.
  const std::vector<std::pair<Lines, Lines>> cases{{{finite, other}, {finite}},
                                                   {{finite, infinite}, {finite, infinite}},
                                                   {{infinite, finite, other}, {infinite, finite, other}},
                                                   {{infinite, finite, finite}, {infinite, finite}}};
  for (const auto& [asked, said] : cases) {
    for (const std::string& line : asked) Bubble().Open(line);
    EXPECT_EQ(Heard(), said);
  }
}

TEST_F(ChefTest, TheBubbleClosesAfterTheReadingTimeAndForGoodWithTheLevel) {
  Bubble().Open("Dialog_OrderSuccess_8");  // three words
  EXPECT_THAT(PerRun<Mixer>().Commands().back().clip, StartsWith("sfx/voice_"));
  // Past the reading time of three words the text is given up while the bubble is still closing,
  // so it counts as open with no line.
  phone.Advance(3.2f);
  EXPECT_TRUE(Bubble().IsOpen());
  EXPECT_EQ(Bubble().CurrentLine(), "");
  Bubble().Open("Tutorial_MouthTutorial");  // in the middle of the closing
  phone.Advance(20);
  EXPECT_TRUE(Sight::ShowsKey("Tutorial_MouthTutorial"));
  EXPECT_EQ(Bubble().animator->Object()->localScale.x, 1);

  Bubble().InstantClose(true);
  Chef().FireWarning();
  phone.Advance(0.4f);
  EXPECT_FALSE(Bubble().IsOpen());
}

TEST_F(ChefTest, AnUnknownLineIsOnlyWarnedAbout) {
  Bubble().Open("");
  Bubble().Open("Dialog_Nonsense");
  EXPECT_EQ(phone.Logged("Not Found LocalizedString!"), 1);
  EXPECT_EQ(phone.Logged("Not Found Localize Key"), 1);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(ChefTest, EveryLineIsVoicedAndFitsTheBubbleInEveryLanguage) {
  for (const std::string& locale : Localization::Locales()) {
    Localization::SetLocale(locale);
    for (const std::string& key : Localization::Keys("chef")) {
      if (key.starts_with("Button_")) continue;
      Bubble().Open(key);
      EXPECT_EQ(Bubble().dialogText->Key(), key);
      // The preferred height grows with each wrapped line, and anything above the label's own
      // height would spill out of it.
      EXPECT_LE(Bubble().dialogText->PreferredSize().y, Bubble().dialogText->Object()->Size().y) << key << locale;
      phone.Frames();
      Bubble().InstantClose(false);
    }
  }
}

TEST_F(ChefTest, WrongOrdersAreAnsweredByLevel) {
  const auto wrong = [] { Chef().OnSendOrder(false); };
  const auto scolding = StartsWith("Dialog_OrderFail_");
  EXPECT_THAT(Answers(3, 2, wrong), ElementsAre("Dialog_WrongOrder2", ""));
  // A right order starts the count of mistakes anew: level 13 lets two wrong ones pass in silence
  // and scolds from the third on.
  Chef().OnSendOrder(true);
  EXPECT_THAT(Answers(13, 4, wrong), ElementsAre("", "", scolding, scolding));
  EXPECT_THAT(Answers(2, 2, wrong), testing::Each("Dialog_WrongOrder1"));
  EXPECT_THAT(Answers(6, 1, wrong), ElementsAre("Tutorial_OrderWrong"));

  OrderManager::Instance->createdOrderCount = 8;
  // The handler is called directly, without a real serve, so the count of sent orders has to be
  // raised by hand, and before the call. The hint comes with the second of eight orders.
  const auto sendWrong = [&] { ++OrderManager::Instance->sentOrderCount, wrong(); };
  EXPECT_THAT(Answers(4, 2, sendWrong), ElementsAre("", "Dialog_PlayInfoOrderPatientThird"));

  TutorialManager::Instance->TutorialState(true);
  EXPECT_THAT(Answers(2, 1, wrong), ElementsAre(""));
}

TEST_F(ChefTest, PerfectOrdersArePraisedWithoutRepeatsAndAComboIsDanced) {
  const auto perfect = [] { Chef().OnSendOrder(true); };
  const auto& praise = Chef().DialogData().orderSuccessTexts;
  // There are as many events as texts, and each text must come once: a repeat before the list is
  // used up would fail.
  EXPECT_THAT(Answers(5, static_cast<int>(praise.size()), perfect), testing::UnorderedElementsAreArray(praise));
  EXPECT_THAT(Answers(8, 4, perfect), ElementsAre("Dialog_PlayInfoJoker_1", "Dialog_PlayInfoJoker_2",
                                                  "Dialog_PlayInfoJoker_3", StartsWith("Dialog_PlayInfoJoker_")));
  ScoreManager::Instance->comboCounter = 2;
  // A combo of 2 leaves level 13 without praise or dance, and the empty animation name also shows
  // that the praise above set off none. At 3 both come.
  EXPECT_THAT(Answers(13, 1, perfect), ElementsAre(""));
  EXPECT_EQ(DumoManager::Instance->lastAnimation, "");
  ScoreManager::Instance->comboCounter = 3;
  EXPECT_THAT(Answers(13, 1, perfect), ElementsAre(StartsWith("Dialog_OrderSuccess_")));
  EXPECT_EQ(DumoManager::Instance->lastAnimation, Pose());
}

TEST_F(ChefTest, FirstMeetingsAreExplainedOnceAndOnTheirOwnLevel) {
  const auto melt = [] { Chef().FrozenMelt(); };
  // Level 12 uses up the first melt remark and level 14 goes on with the second, so the remarks
  // are counted across levels, while a level's own explanation comes on top and does not use one
  // up.
  EXPECT_THAT(Answers(12, 1, melt), ElementsAre("Dialog_FrozenMelt_1"));
  EXPECT_THAT(Answers(14, 2, melt), ElementsAre("Dialog_PlayInfoFrozenJokersSecond", "Dialog_FrozenMelt_2"));
  const auto open = [] { Chef().BoxOpen(); };
  EXPECT_THAT(Answers(25, 1, open), ElementsAre(""));
  EXPECT_THAT(Answers(26, 2, open), ElementsAre("Dialog_PlayInfoBoxSecond", ""));
  const auto merge = [] { Chef().HologramMerge(); };
  const auto remark = StartsWith("Dialog_HologramFirstMeetMerge_");
  EXPECT_THAT(Answers(22, 1, merge), ElementsAre(""));
  EXPECT_THAT(Answers(21, 5, merge), ElementsAre("Dialog_PlayInfoHologramSecond", remark, remark, remark, ""));
}

// Levels started as the player reaches them, with all that comes before the chef's first words.
class LevelOpeningTest : public GameTest {
 protected:
  struct Said {
    std::string line;
    double seconds = 0;

    friend void PrintTo(const Said& said, std::ostream* out) { *out << said.line << " for " << said.seconds << " s"; }
  };

  // What the chef says from the start of the level until the opening is over, and how long each line stays up.
  std::vector<Said> Opening(int level, GameType type = GameType::Main) {
    std::vector<Said> said;
    phone.afterFrame = [&] {
      const std::string line = DialogPanel::Instance ? DialogPanel::Instance->CurrentLine() : "";
      if (line.empty()) return;
      if (said.empty() || said.back().line != line) said.push_back({line});
      said.back().seconds += phone.frameSeconds;
    };
    Shortcuts::OpenLevel(phone, level, type);
    phone.Advance(kOpeningSeconds);
    // The hook refers to a local list, so it has to be removed before this function returns.
    phone.afterFrame = {};
    return said;
  }

  static testing::Matcher<Said> Line(const testing::Matcher<std::string>& line) { return Field(&Said::line, line); }
  // Up for the whole of its reading time.
  static testing::Matcher<Said> InFull(const std::string& line, double seconds) {
    // Time is summed in whole frames, so a line of 5 seconds may come out one thirtieth short and
    // passes from about 4.967.
    return AllOf(Line(line), Field(&Said::seconds, testing::Ge(seconds - kOneFrame)));
  }

 private:
  static constexpr double kOpeningSeconds = 20, kOneFrame = 1.0 / 30;
};

TEST_F(LevelOpeningTest, ANewPowerUpIsExplainedBeforeTheGreetingAndPairsAreSaidInFull) {
  EXPECT_THAT(Opening(2), ElementsAre(InFull("Dialog_PowerUp_Unlock_Mouth", 5), InFull("Dialog_ShowTime", 3),
                                      Line("Dialog_PlayInfoTargetCompletion")));
  EXPECT_THAT(Opening(7), ElementsAre(InFull("Dialog_PowerUp_Unlock_Pan", 5), Line(StartsWith("Dialog_LevelEnter_"))));
  EXPECT_THAT(Opening(15), ElementsAre(InFull("Dialog_PowerUp_Unlock_Hat", 5), Line("Dialog_BalloonFirstMeet")));
  EXPECT_THAT(Opening(2, GameType::Event), ElementsAre(Line(StartsWith("Dialog_LevelEnter_"))));
}

TEST_F(LevelOpeningTest, EveryOtherLevelWithoutATutorialIsGreeted) {
  const std::set<int> unlocking{2, 7, 15}, tutorials{6, 11, 25}, pairs{4, 10};
  for (int level = 3; level <= 40; ++level) {
    if (unlocking.contains(level) || tutorials.contains(level)) continue;
    EXPECT_EQ(Opening(level).size(), pairs.contains(level) ? 2U : 1U) << level;
  }
}

TEST_F(ChefTest, ASequenceRepeatsWithOneClapAndDropsOtherRequests) {
  int claps = 0;
  phone.afterFrame = [&] {
    for (const auto& command : PerRun<Mixer>().Commands()) claps += command.clip.starts_with("sfx/clap");
  };
  DumoManager& dumo = *DumoManager::Instance;
  // Two rounds end between 1.5 and 2.1 seconds, with one clap sound for both. The request made at
  // 1.5 is dropped and not queued, as the idle pose after them shows.
  dumo.PlayAnimation(DumoAnimationState::Clapping, true, 2);
  phone.Advance(1.5f);
  dumo.PlayAnimation(DumoAnimationState::NoNoNo, true, 1);
  EXPECT_EQ(Pose(), "Clapping");
  EXPECT_EQ(dumo.lastAnimation, "Clapping");
  phone.Advance(0.6f);
  EXPECT_EQ(Pose(), "Idle");
  EXPECT_EQ(claps, 1);
  phone.afterFrame = {};
}

TEST_F(ChefTest, EveryViewHasEveryClipAndZestrosArmComesBackIntoTheFrame) {
  DumoManager& dumo = *DumoManager::Instance;
  for (const auto& view : dumo.dumoControllerList) {
    for (const auto state : EnumValues<DumoAnimationState>()) EXPECT_GT(view->animator->ClipLength(EnumName(state)), 0);
  }
  const auto hand = dumo.dumoZestroAnimationHandler->hand;
  dumo.PlayAnimation(DumoAnimationState::Zestro, true, 1);
  phone.Advance(1);
  // While the arm reaches out it is drawn free of the mask; three seconds in, it is clipped again
  // and no longer live.
  EXPECT_EQ(hand->maskInteraction, MaskInteraction::None);
  phone.Advance(2);
  EXPECT_EQ(hand->maskInteraction, MaskInteraction::InsideMask);
  EXPECT_FALSE(hand->IsLive());
}
