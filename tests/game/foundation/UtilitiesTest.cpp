/*
 * Covers helpers for random choice and angles, a timer that can be saved as text, and a pool of
 * ready-made objects. The timer follows the wall clock, which is moved by hand here, while the
 * pool fills over several frames. For the pool the order of calls matters: it must fill before
 * objects can be taken, and disabling it empties it.
 */
#include "game/foundation/util/AssetPoolManager.h"
#include "game/foundation/util/Extension.h"
#include "game/foundation/util/MyTimer.h"
#include "tests/support/EngineTest.h"

using namespace std::chrono_literals;

using ExtensionTest = EngineTest;

TEST_F(ExtensionTest, WeightedChoiceFollowsTheWeights) {
  std::map<Option, int> wins;
  for (int i = 0; i < 4000; ++i) ++wins[Extension::GetValue({{Option::A, 1}, {Option::B, 0}, {Option::C, 3}})];
  // Weights 1, 0 and 3 give A a quarter of 4000 draws. The spread of such a count is about 27, so
  // 120 leaves ample room for chance, and the sum shows that B was not drawn.
  EXPECT_NEAR(wins[Option::A], 1000, 120);
  EXPECT_EQ(wins[Option::A] + wins[Option::C], 4000);

  // When no weight counts, the first entry wins. An empty list of options gives A, whereas an
  // empty list of pairs throws.
  EXPECT_EQ(Extension::GetValue({{Option::D, 0}, {Option::B, 0}}), Option::D);
  EXPECT_EQ(Extension::GetValue(std::vector<OptionData>()), Option::A);
  EXPECT_ANY_THROW(Extension::GetValue(std::vector<std::pair<int, float>>()));
}

TEST_F(ExtensionTest, PopTakesEachElementOnce) {
  std::vector list{1, 2, 3};
  // A braced list is evaluated from left to right, so the three pops don't overlap; their order is
  // random.
  EXPECT_THAT((std::vector{Extension::Pop(list), Extension::Pop(list), Extension::Pop(list)}),
              testing::UnorderedElementsAre(1, 2, 3));
  EXPECT_THROW(Extension::Pop(list), std::out_of_range);
  EXPECT_THROW(Extension::GetRandom(list), std::out_of_range);
}

TEST_F(ExtensionTest, DegreesRunClockwiseFromStraightUp) {
  EXPECT_NEAR(Extension::GetPoint(90).x, 1, 1e-5);
  for (float degree : {100.0f, 180.0f, 225.0f, 300.0f, 360.0f, 420.0f}) {
    // 420 comes back as 420 and not as 60, and 360 not as 0, so the result isn't limited to one
    // turn from zero.
    EXPECT_NEAR(Extension::GetDegree(Extension::GetPoint(degree)), degree, 0.01);
  }
}

using MyTimerTest = EngineTest;

TEST_F(MyTimerTest, RunsOutByTheWallClock) {
  MyTimer timer;
  runtime->JumpClock(-1h);
  EXPECT_FALSE(timer.IsActive()) << "a stopped timer starts when the clock is set back";
  timer.Active(Time::Now() + 15min);
  timer.Add(5min);
  // The end is 15 + 5 = 20 minutes ahead. A millisecond before it the timer still runs, and at the
  // exact moment it is over.
  runtime->JumpClock(20min - 1ms);
  EXPECT_TRUE(timer.IsActive());
  runtime->JumpClock(1ms);
  EXPECT_FALSE(timer.IsActive());
}

TEST_F(MyTimerTest, SaveTextsReadBack) {
  const DateTime start = std::chrono::local_days(2022y / 3 / 5) + 14h + 7min + 9s;
  // Whole days stand before a dot, so 26 hours become 1.02:00:00. A fraction takes seven digits,
  // and one leading minus covers the whole span.
  const std::pair<TimeSpan, std::string> cases[] = {
      {0s, "00:00:00"},     {20min, "00:20:00"},          {26h, "1.02:00:00"},
      {-5min, "-00:05:00"}, {1500ms, "00:00:01.5000000"}, {-48h - 7ms, "-2.00:00:00.0070000"}};
  for (const auto& [duration, text] : cases) {
    MyTimer timer, copy;
    timer.Active(start + 900ms, duration);
    EXPECT_EQ(timer.GetSaveData(), "05/03/2022 14:07:09@" + text);
    EXPECT_TRUE(copy.Load(timer.GetSaveData()));
    // The text keeps the start to the second, so the 900 milliseconds are lost on reading back,
    // while the duration keeps its fraction.
    EXPECT_EQ(copy.RemainTime(), start + duration - Time::Now()) << text;
  }
}

TEST_F(MyTimerTest, ATextThatIsNoTimerChangesNothing) {
  MyTimer timer;
  timer.Active(20min);
  const std::string date = "05/03/2022 14:07:09";
  // The texts fail in different ways: a wrong number of separators, missing parts, hours past 23,
  // a day count too large, or a date or time that doesn't exist.
  const std::vector<std::string> unreadable = {date,
                                               date + "@00:20:00@",
                                               date + "@",
                                               date + "@20",
                                               date + "@24:00:00",
                                               date + "@.00:20:00",
                                               date + "@00:20:00.",
                                               date + "@99999999999.00:00:00",
                                               "05.03.2022 14:07:09@00:20:00",
                                               "30/02/2022 14:07:09@00:20:00",
                                               "05/03/2022 14:61:09@00:20:00"};
  for (const std::string& text : unreadable) EXPECT_FALSE(timer.Load(text)) << text;
  EXPECT_EQ(Logged("MyTimer => Cannot read"), std::ssize(unreadable));
  EXPECT_EQ(timer.RemainTime(), 20min);

  // An empty text is a case of its own: it logs another message and stops the running timer
  // instead of leaving it alone.
  EXPECT_FALSE(timer.Load(""));
  EXPECT_EQ(Logged("Not load my timer"), 1);
  EXPECT_FALSE(timer.IsActive());
}

struct AssetPoolTest : EngineTest {
  Ref<AssetPoolManager> MakePool() {
    return Spawn([&](Node node) { node->Add<AssetPoolManager>()->assetReferenceToInstantiate = asset; })
        ->Get<AssetPoolManager>();
  }

  // Declared before the pool, because MakePool reads it while the members are being initialised.
  AssetReference asset{"coin", [](Node) {}};
  Ref<AssetPoolManager> pool = MakePool();
  Node stage = Spawn([](Node) {});
};

TEST_F(AssetPoolTest, HandsOutWhatItHasOnceItIsFull) {
  Frames(3);
  EXPECT_FALSE(pool->IsReady());
  // Taking from a pool that is still filling gives null and doesn't wait.
  EXPECT_FALSE(pool->Take(stage));
  Frames(20);
  ASSERT_TRUE(pool->IsReady());
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(pool->Take(stage)->IsActive());
  EXPECT_EQ(stage->ChildCount(), 8U);
  // Eight is all the pool holds; it gives null rather than making a ninth.
  EXPECT_FALSE(pool->Take(stage));

  // Fetched before anything is returned, since a returned object leaves the stage and shifts the
  // positions of the others.
  const Node coin = stage->Child(3);
  pool->Return(stage->Child(0));
  pool->Return(coin);
  EXPECT_FALSE(coin->IsActive());
  // The object returned last is handed out first.
  EXPECT_EQ(pool->Take(stage), coin);
}

TEST_F(AssetPoolTest, DisablingReleasesWhatIsParkedAndEnablingFillsAgain) {
  Frames(3);
  // Disabled in the middle of filling: the filling must stop too, or objects would still turn up
  // during the next 20 frames.
  pool->SetEnabled(false);
  Frames(20);
  EXPECT_FALSE(AssetPoolManager::GetPool(asset));
  EXPECT_EQ(pool->Object()->ChildCount(), 0U);

  pool->SetEnabled(true);
  Frames(20);
  EXPECT_EQ(AssetPoolManager::GetPool(asset), pool);
  EXPECT_EQ(pool->Object()->ChildCount(), 8U);

  // A second pool for the same asset takes over the entry. Disabling the older one must leave that
  // entry alone.
  const auto newer = MakePool();
  pool->SetEnabled(false);
  EXPECT_EQ(AssetPoolManager::GetPool(asset), newer);
}
