/*
 * Pins down when an engine routine runs, in what order, and what ends it. Actor's coroutines wait
 * and then push a word into the fixture's story, so the order of words is the order of resumption.
 * A test starts routines, moves the clock with Frames or Advance and compares the whole list,
 * which also catches words that should not have come.
 */
#include "engine/core/Scheduler.h"
#include "tests/support/EngineTest.h"

using testing::ElementsAre;

namespace {

using Story = std::vector<std::string>;

class Actor : public Component {
 public:
  // Parameters come by value because they live on in the coroutine frame: a reference to a
  // caller's temporary would dangle after the first wait. `story` is a pointer, so its vector must
  // outlive the routine.
  Routine Say(Story* story, std::string word, Wait wait) {
    co_await std::move(wait);
    said_ = word;  // touches `this`, so the sanitizer sees a routine that outlives it
    story->push_back(word);
  }
  Routine Then(Routine first, Story* story, std::string word) {
    co_await std::move(first);
    story->push_back(word);
  }
  Routine AfterHandle(RoutineHandle other, Story* story, std::string word) {
    co_await other;
    story->push_back(word);
  }
  // The action runs between two waits. "same frame" shows that the routine got past it, "next
  // frame" that it also survived the wait after it.
  Routine Do(std::function<void()> action, Story* story) {
    co_await NextFrame();
    action();
    story->emplace_back("same frame");
    co_await NextFrame();
    story->emplace_back("next frame");
  }

 private:
  std::string said_;
};

class RoutineTest : public EngineTest {
 protected:
  Story story;
  Ref<Actor> actor = Make<Actor>(), other = Make<Actor>();
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenInStartOrder) {
  // Started first yet heard last: the end of the frame comes after the ordinary waits, which
  // resume in start order even across two components.
  actor->StartRoutine(actor->Say(&story, "end of frame", EndOfFrame()));
  other->StartRoutine(other->Say(&story, "first", Seconds(0)));
  actor->StartRoutine(actor->Say(&story, "second", NextFrame()));
  // The condition already holds, so the word arrives inside StartRoutine, before a frame has run.
  actor->StartRoutine(actor->Say(&story, "at once", Until([] { return true; })));
  EXPECT_THAT(story, ElementsAre("at once"));
  Frames();
  EXPECT_THAT(story, ElementsAre("at once", "first", "second", "end of frame"));
  EXPECT_EQ(PerRun<Scheduler>().Count(), 0U);
}

TEST_F(RoutineTest, GameTimeStandsStillAtScaleZeroAndRealTimeDoesNot) {
  actor->StartRoutine(actor->Say(&story, "game", Seconds(0.5)));
  actor->StartRoutine(actor->Say(&story, "real", RealSeconds(0.5)));
  Time::SetScale(0);
  Advance(2);
  Time::SetScale(1);
  // At scale 0 the two seconds gave the game wait nothing, so it still needs its full half second:
  // 29 frames fall short, the thirtieth completes it.
  Frames(29);
  EXPECT_THAT(story, ElementsAre("real"));
  Frames();
  EXPECT_THAT(story, ElementsAre("real", "game"));
}

TEST_F(RoutineTest, StopsForGoodWithItsObjectButNotWhenDisabled) {
  actor->StartRoutine(actor->Say(&story, "deactivated", Seconds(1)));
  other->StartRoutine(other->Say(&story, "disabled", Seconds(1)));
  actor->Object()->SetActive(false);
  actor->StartRoutine(actor->Say(&story, "started while inactive", NextFrame()));
  // Activating the object again does not bring back the routine that its deactivation stopped.
  actor->Object()->SetActive(true);
  other->SetEnabled(false);
  Advance(2);
  EXPECT_THAT(story, ElementsAre("disabled"));
}

TEST_F(RoutineTest, AnotherComponentsRoutineEndsWithThatComponentAndItsAwaiterGoesOn) {
  // The routine runs on `other`, whose member it is, although `actor` starts it. It therefore ends
  // with `other`.
  actor->StartRoutine(other->Say(&story, "started", Seconds(1)));
  actor->StartRoutine(actor->Then(other->Say(&story, "awaited", Seconds(1)), &story, "went on"));
  Routine neverStarted = other->Say(&story, "late", NextFrame());
  other->Object()->Destroy();
  Frames();
  actor->StartRoutine(std::move(neverStarted));
  Advance(2);
  EXPECT_THAT(story, ElementsAre("went on"));
}

TEST_F(RoutineTest, StoppingAnAwaitedHandleReleasesTheAwaiter) {
  RoutineHandle slow = other->StartRoutine(other->Say(&story, "slow", Seconds(100)));
  actor->StartRoutine(actor->AfterHandle(slow, &story, "released"));
  Advance(1);
  slow.Stop();
  // A second Stop on the same handle must be harmless.
  slow.Stop();
  Frames(2);
  EXPECT_THAT(story, ElementsAre("released"));
}

TEST_F(RoutineTest, StoppingAllSparesTheRoutineThatAsks) {
  actor->StartRoutine(actor->Do([&] { actor->StopAllRoutines(); }, &story));
  // Started after the asking routine, so it is still waiting when that one stops everything, and
  // its word is missing.
  actor->StartRoutine(actor->Say(&story, "sibling", NextFrame()));
  Frames(3);
  EXPECT_THAT(story, ElementsAre("same frame", "next frame"));
}

TEST_F(RoutineTest, DestroyingItsOwnObjectEndsItAtItsNextWait) {
  actor->StartRoutine(actor->Do([&] { actor->Object()->Destroy(); }, &story));
  Frames(3);
  EXPECT_THAT(story, ElementsAre("same frame"));
}

TEST_F(RoutineTest, FollowingAGoneTargetEndsOnlyThatChainOfRoutines) {
  const Node target = Scenes::Root()->AddChild("Target");
  target->Destroy();
  Frames();
  // Calling through the gone target throws inside Do. That ends the awaiting Then as well, so
  // "outer" is missing too.
  actor->StartRoutine(actor->Then(actor->Do([&] { target->SetActive(false); }, &story), &story, "outer"));
  actor->StartRoutine(actor->Say(&story, "bystander", NextFrame()));
  Frames(3);
  EXPECT_THAT(story, ElementsAre("bystander"));
  EXPECT_EQ(Logged("SceneObject* that is missing or gone"), 1);
  expectedExceptions = 1;
}

}  // namespace
