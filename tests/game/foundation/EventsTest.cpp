/*
 * Exercises a static event bus and the Track counter that reports through it. Listeners are pairs
 * of object and member function under a name, kept apart by payload type, and an Ear records what
 * reaches it in order. Track raises its own event with the key as text once the starts of an
 * active key are matched by ends. The cases cover changes, failures and lost listeners during a
 * raise.
 */
#include "game/foundation/events/Track.h"
#include "game/foundation/events/VaskEventManager.h"
#include "tests/support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Bus = VaskEventManager;

namespace {

struct Ear : Component {
  std::vector<std::string> heard;

  void Plain() { heard.emplace_back("plain"); }
  void Other() { heard.emplace_back("other"); }
  void Number(int value) { heard.push_back(std::to_string(value)); }
  void Flag(bool value) { heard.emplace_back(value ? "yes" : "no"); }
  void Text(const std::string& value) { heard.push_back(value); }
  void Fail() { throw std::runtime_error("listener failed"); }
  // Changes the list of "x" while "x" is being raised.
  void SwapListeners() {
    Bus::StopListening("x", this, &Ear::Plain);
    Bus::StartListening("x", this, &Ear::Other);
  }
};

struct EventsTest : EngineTest {
  Ear* ear = Make<Ear>().Get();
};

}  // namespace

TEST_F(EventsTest, EachKindOfPayloadHasItsOwnNames) {
  Bus::StartListening("x", ear, &Ear::Plain);
  Bus::StartListening("x", ear, &Ear::Number);
  Bus::StartListening("x", ear, &Ear::Flag);
  Bus::StartListening("x", ear, &Ear::Text);

  // In C++ a string literal converts to bool more readily than to std::string, so this must arrive
  // as "word" and not as "yes".
  Bus::TriggerEvent("x", "word");
  Bus::TriggerEvent("x", true);
  Bus::TriggerEvent("x", 7);
  Bus::TriggerEvent("x");
  // Text with a number is a payload of its own that nobody listens to here, and names are
  // case-sensitive, so neither of the next two calls is heard.
  Bus::TriggerEvent("x", "word", 7);
  Bus::TriggerEvent("X");
  EXPECT_THAT(ear->heard, ElementsAre("word", "yes", "7", "plain"));
}

TEST_F(EventsTest, StoppingRemovesEveryRegistrationOfThatObjectAndHandlerOnly) {
  Ear* second = Make<Ear>().Get();
  for (auto handler : {&Ear::Plain, &Ear::Other, &Ear::Plain}) Bus::StartListening("x", ear, handler);
  Bus::StartListening("x", second, &Ear::Plain);
  Bus::TriggerEvent("x");
  // Plain was registered twice for this object and one call removes both, so the second raise adds
  // just "other".
  Bus::StopListening("x", ear, &Ear::Plain);
  Bus::TriggerEvent("x");
  EXPECT_THAT(ear->heard, ElementsAre("plain", "other", "plain", "other"));
  EXPECT_THAT(second->heard, ElementsAre("plain", "plain"));
}

TEST_F(EventsTest, ChangesDuringARaiseCountFromTheNext) {
  Bus::StartListening("x", ear, &Ear::SwapListeners);
  Bus::StartListening("x", ear, &Ear::Plain);
  // Plain is still heard although it was removed earlier in the same raise. The second raise hears
  // Other once, since the copy added during it waits for the next.
  Bus::TriggerEvent("x");
  Bus::TriggerEvent("x");
  EXPECT_THAT(ear->heard, ElementsAre("plain", "other"));
}

TEST_F(EventsTest, AListenerThatFailsOrIsGoneDoesNotStopTheRest) {
  Ear* gone = Make<Ear>().Get();
  Bus::StartListening("x", gone, &Ear::Plain);
  Bus::StartListening("x", ear, &Ear::Fail);
  Bus::StartListening("x", ear, &Ear::Other);
  gone->Object()->Destroy();
  // The frame lets the destruction take place. The lost object never stopped listening, and the
  // one expected exception is Fail's.
  Frames();
  expectedExceptions = 1;
  Bus::TriggerEvent("x");
  EXPECT_THAT(ear->heard, ElementsAre("other"));
}

TEST_F(EventsTest, ASecondBusLeavesTheFirstAlone) {
  Bus::StartListening("x0", ear, &Ear::Plain);
  Bus::StartListening("x1", ear, &Ear::Number);
  const auto second = Make<Bus>();
  Frames();
  EXPECT_FALSE(second);
  EXPECT_EQ(Logged("only one instance of the VaskEventManager"), 1);
  EXPECT_EQ(Bus::CheckEventListAndReturnEventName("x"), "x1");
}

TEST_F(EventsTest, TrackReportsEachCycleOnceWhileItsKeyIsOn) {
  Bus::StartListening(Track::TriggerKey, ear, &Ear::Text);
  Track::Start("k");
  Track::SetActive("k", true);
  // The start came while the key was off and wasn't counted, so this end reports nothing.
  Track::End("k");
  Track::Start("k");
  Track::Start("k");
  // Starts nest: two are open, so the first end reports nothing and the second reports "k".
  Track::End("k");
  EXPECT_THAT(ear->heard, IsEmpty());
  Track::End("k");
  Track::Start("k");
  Track::End("k");
  EXPECT_THAT(ear->heard, ElementsAre("k", "k"));
}

TEST_F(EventsTest, ResettingAKeyForgetsStepsThatWereCutOff) {
  Bus::StartListening(Track::TriggerKey, ear, &Ear::Text);
  Track::SetActive("k", true);
  Track::Start("k");
  // Without the reset the next start would make two open steps, and the single end would report
  // nothing.
  Track::Reset("k");
  Track::SetActive("k", true);
  Track::Start("k");
  Track::End("k");
  EXPECT_THAT(ear->heard, ElementsAre("k"));
}
