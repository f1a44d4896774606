/*
 * Checks the values of animation curves, an animator's way through its states with events and a
 * restored pose, and the fades of a mixer group, moving time on with Advance.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "tests/support/EngineTest.h"

namespace {

using AnimationTest = EngineTest;

TEST_F(AnimationTest, CurvesHaveTheirShapesAndHoldTheirEnds) {
  // The curve is 3t² - 2t³, which gives 0.15625 at a quarter.
  EXPECT_FLOAT_EQ(Curve::EaseInOut().Evaluate(0.25f), 3 * 0.0625f - 2 * 0.015625f);
  // The curve is 2t - t², which gives 0.4375 at a quarter.
  EXPECT_FLOAT_EQ(Curve::EaseOut().Evaluate(0.25f), 0.5f - 0.0625f);
  EXPECT_FLOAT_EQ(Curve::Straight({{1, 2}, {5, 10}}).Evaluate(2), 4);
  EXPECT_EQ(Curve::Linear().Evaluate(-3), 0);
  EXPECT_EQ(Curve::Linear().Evaluate(INFINITY), 1);
}

TEST_F(AnimationTest, AFlagPlaysAClipThroughItsEventsAndBack) {
  const auto animator = Make<Animator>();
  const Node body = animator->Object()->AddChild("Body", {0, 10});
  int takeOffs = 0, breaths = 0;
  animator->restoresPose = true;
  animator->AddState(AnimationClip("Idle", 1).Looping().Event(0.5f, Bind(body, [&] { ++breaths; })));
  animator->AddState(AnimationClip("Jump", 1)
                         .Animate(body, Channel::OffsetY, Curve::Straight({{0, 0}, {1, 60}}))
                         .Event(0, Bind(body, [&] { ++takeOffs; })));
  animator->AddTransition("Idle", "Jump", {.parameter = "go"});
  animator->AddTransition("Jump", "Idle", {.atEnd = true});

  Advance(3);
  // The event at 0.5 fires once in each loop: at 0.5, 1.5 and 2.5.
  EXPECT_EQ(breaths, 3);
  animator->SetBool("go", true);
  Advance(0.5f);
  // Cleared during the jump, or Idle would jump again at once and takeOffs would pass 1.
  animator->SetBool("go", false);
  EXPECT_TRUE(animator->IsIn("Base Layer.Jump"));
  EXPECT_NEAR(animator->NormalizedTime(), 0.5, 1e-3);
  // The clip's offset adds to the resting place: 10 + 60 * 0.5.
  EXPECT_NEAR(body->anchoredPosition.y, 40, 0.1);
  Advance(2);
  EXPECT_TRUE(animator->IsIn("Idle"));
  EXPECT_EQ(body->anchoredPosition.y, 10);
  EXPECT_EQ(takeOffs, 1);
}

TEST_F(AnimationTest, ASnapshotFadesFromWhereTheGroupStandsEvenWhilePaused) {
  Time::SetScale(0);
  MixerSnapshot{"music", 0}.TransitionTo(1);
  Advance(0.5f);
  MixerSnapshot{"music", 1}.TransitionTo(1);
  Advance(0.5f);
  // The first fade gets from 1 to 0.5; the second starts there and is halfway to 1.
  EXPECT_NEAR(PerRun<Mixer>().Volume("music"), 0.75, 1e-3);
}

}  // namespace
