/*
 * Runs the tween helpers for movement, text, colour, materials and animation, and reads the values
 * partway and at the end. A tween takes a target, a goal, a delay, a duration and a curve, and may
 * call back when it finishes. The cases fix when the start value is read, when the first step is
 * written, and what happens with no duration or a lost target. Routines can also be queued on
 * TransitionFunctions, where they run one after another.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/tween/AnimationFunctions.h"
#include "game/foundation/tween/ColorFunctions.h"
#include "game/foundation/tween/ShaderFunctions.h"
#include "game/foundation/tween/TransitionFunctions.h"
#include "tests/support/EngineTest.h"

namespace {

struct TweenTest : EngineTest {
  TweenTest() { Frames(); }

  // Takes a tenth of a second and then signs its name.
  Routine Step(char name) {
    return Later(0.1f, [this, name] { steps += name; });
  }

  Ref<TransitionFunctions> moves = Make<TransitionFunctions>();
  Ref<ColorFunctions> colors = Make<ColorFunctions>();
  Node thing = Spawn([](Node) {}), goal = Spawn([](Node) {});
  Curve linear = Curve::Linear();
  // Reaches 2 at half time and comes back to 1, so a tween that doesn't clamp is twice as far as
  // its goal midway.
  Curve beyond = Curve::Straight({{0, 0}, {0.5f, 2}, {1, 1}});
  std::string steps;
};

}  // namespace

TEST_F(TweenTest, AMoveStartsWithinTheCallFollowsItsGoalAndFinishesAFrameAfterLanding) {
  bool finished = false;
  goal->SetPosition({10, 0, 0});
  moves->Move(thing, goal, 0, 3.5f * kFrame, linear, Bind(moves, [&] { finished = true; }));
  // One frame's worth of the way is covered within the call: 10 / 3.5, about 2.86.
  EXPECT_NEAR(thing->Position().x, 10 / 3.5f, 1e-4);
  goal->SetPosition({0, 4, 0});
  Frames(3);
  // Four steps have run by now, more than the 3.5 frames asked for, so the object sits exactly on
  // the goal's new place. The callback waits one frame more.
  EXPECT_EQ(thing->Position(), Vec3(0, 4, 0));
  EXPECT_FALSE(finished);
  Frames();
  EXPECT_TRUE(finished);
}

TEST_F(TweenTest, TheStartIsReadAfterTheDelayAndPausedTimeHoldsATween) {
  moves->Scale(thing, Vec3(4), 0.5f, 1, linear);
  // Set during the delay, so it becomes the start. One second is 0.5 of delay and half of the
  // tween, which gives 2 + (4 - 2) / 2 = 3, and the paused second adds nothing.
  thing->localScale = Vec3(2);
  Advance(1);
  Time::SetScale(0);
  Advance(1);
  EXPECT_NEAR(thing->localScale.x, 3, 0.08);
}

TEST_F(TweenTest, NoTimeWritesNothingButStillFinishes) {
  bool finished = false;
  moves->MoveLocal(thing, Vec3(1), 0, 0, {}, Bind(moves, [&] { finished = true; }));
  EXPECT_TRUE(finished);
  // The goal of 1 is not written when the duration is 0, though the callback has already run
  // within the call.
  EXPECT_EQ(thing->Position(), Vec3(0));
}

TEST_F(TweenTest, ALostTargetEndsOnlyItsOwnTween) {
  moves->Move(thing, Vec3(1), 0, 1);
  moves->Move(goal, Vec3(1), 0, 1);
  // Both tweens belong to one component. The lost target costs one exception, and the other tween
  // still arrives.
  thing->Destroy();
  expectedExceptions = 1;
  Advance(1.1f);
  EXPECT_EQ(goal->Position(), Vec3(1));
}

TEST_F(TweenTest, AnglesAreBlendedAsNumbersButAnObjectIsMetTheShortWay) {
  thing->localAngles.z = 350;
  moves->Rotate(thing, Vec3(0, 0, -10), 0, 1, linear);
  Advance(0.5f);
  // From 350 to -10 is no turn at all as an angle, but as numbers the middle is 170. The object
  // sweeps 360 degrees in a second, hence the wide tolerance.
  EXPECT_NEAR(thing->Angles().z, 170, 10);

  Advance(1);
  goal->localAngles.z = 50;
  moves->Rotate(thing, goal, 0, 1, linear);
  Advance(0.5f);
  // The first tween ended at -10. The short way to 50 is 60 degrees, so the middle is 20; blending
  // 350 and 50 as numbers would give 200.
  EXPECT_NEAR(thing->Angles().z, 20, 2);
}

TEST_F(TweenTest, TakingOverAnchorsDoesNotMakeARectangleJump) {
  const Node frame = Spawn([](Node node) { node->SetSize({1000, 600}); });
  const Node card = frame->AddChild("Card", {50, 20}, {100, 40}), slot = frame->AddChild("Slot", {}, {100, 40});
  slot->Dock({0, 1}, {10, -10});
  const Rect before = card->WorldRect();
  // The curve stays at 0 for the first half, so any change seen right after the call would come
  // from taking over the slot's anchors.
  moves->MoveUI(card, slot, 0, 1, Curve{{0, 0}, {0.5f, 0}, {1, 1}});
  EXPECT_EQ(card->WorldRect(), before);
  Advance(1.1f);
  EXPECT_EQ(card->WorldRect(), slot->WorldRect());
}

TEST_F(TweenTest, ANumberCountsWithoutPassingItsTarget) {
  const auto label = Make<Label>();
  label->SetText(" +10 ");
  moves->NumberChange(label, 0, 0, 1, beyond);
  Advance(0.5f);
  // The text is read as 10. At half time the curve gives 10 + (0 - 10) × 2 = -10, which is held at
  // the target 0.
  EXPECT_EQ(label->Text(), "0");

  Advance(1);
  moves->NumberChange(label, -2.5f, 0, 0);
  Frames();
  // With no duration the number is still written, unlike a move, and -2.5 becomes -3.
  EXPECT_EQ(label->Text(), "-3");

  label->SetText("1,5");
  moves->NumberChange(label, 9, 0, 1);
  expectedExceptions = 1;
  Advance(1.1f);
  // A text that can't be read as a number throws and is left as it was.
  EXPECT_EQ(label->Text(), "1,5");
}

TEST_F(TweenTest, TheQueueRunsInTurnWithASubQueueStraightAfterTheRunningEntry) {
  for (char name : {'a', 'b', 'c'}) moves->AddQueue(Step(name));
  std::vector<Routine> sub;
  sub.push_back(Step('x'));
  sub.push_back(Step('y'));
  moves->AddSubQueue(std::move(sub));
  moves->ListInsert(0, Step('!'));  // takes the running entry's place, and is dropped with it
  Advance(0.15f);
  // Each step takes 0.1 seconds, so after 0.15 just the first has signed.
  EXPECT_EQ(steps, "a");
  Advance(1);
  EXPECT_EQ(steps, "axybc");

  // The queue has run dry, and inserting into the list doesn't start it again, so 'z' is not run.
  moves->ListInsert(0, Step('z'));
  Advance(1);
  EXPECT_EQ(steps, "axybc");
}

TEST_F(TweenTest, AColourOvershootsWhereAGroupsAlphaHolds) {
  const auto sprite = Make<SpriteRenderer>();
  const auto group = thing->Add<CanvasGroup>();
  colors->ColorTransition(sprite, kWhite.WithAlpha(0.75f), 0, 1, beyond);
  colors->CanvasGroupAlpha(thing, 0.75f, 0, 1, beyond);
  // An empty reference is passed over without an exception.
  colors->ColorTransition(Ref<Image>(), kBlack, 0, 1);
  EXPECT_EQ(sprite->color, kWhite);
  Advance(0.5f);
  // The colour goes twice the way, 1 - 0.25 × 2 = 0.5, while the group's alpha stops at its goal
  // of 0.75.
  EXPECT_NEAR(sprite->color.a, 0.5f, 0.02);
  EXPECT_EQ(group->alpha, 0.75f);
}

TEST_F(TweenTest, MaterialPropertiesTweenByName) {
  const Node node = Spawn([](Node each) {
    each->Add<SpriteRenderer>();
    each->Add<ShaderFunctions>();
  });
  const auto shader = node->Get<ShaderFunctions>();
  const Material& material = node->Get<SpriteRenderer>()->material;
  shader->ChangeColorInstant(kBlack, "rim");
  shader->ChangeFloat(8, "glow");
  shader->ChangeOpacity(0, "rim", {.time = 0.2f});
  // The running opacity tween writes the whole colour from the black it started with, so this
  // white is lost and the end is black with alpha 0.
  shader->ChangeColorInstant(kWhite, "rim");
  Advance(0.5f);
  // Half a second brings "glow" halfway to 8, so the default duration is one second.
  EXPECT_NEAR(shader->GetFloat("glow"), 4, 0.2);
  EXPECT_EQ(material.GetColor("rim"), kBlack.WithAlpha(0));

  colors->MaterialTransition(node->Get<SpriteRenderer>(), Material(kBlack), 0, 0.2f, linear);
  Advance(0.3f);
  EXPECT_EQ(material.GetColor(Material::kTint), kBlack);
}

TEST_F(TweenTest, AnAnimationResumesFromTheEndItHasRunPast) {
  const auto animator = Make<Animator>();
  animator->AddState(AnimationClip("Open", 0.2f));
  Advance(1);
  AnimationFunctions::ResumeAnimation(animator, "speed", -1);
  // The clip lasts 0.2 seconds and a whole second has passed. Playing backwards has to begin at
  // the end, or it would first run through the time beyond it.
  EXPECT_EQ(animator->NormalizedTime(), 1);
  EXPECT_EQ(animator->GetFloat("speed"), -1);
}
