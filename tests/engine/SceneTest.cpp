/*
 * Checks the life of scene objects: hooks, deferred destruction, scene changes, the asset loader,
 * signals, reparenting and a fresh run. Witness turns each hook into a line of the story, while
 * other tests let bound listeners write to it. Much of the engine's work waits for a frame, so
 * many tests act, check that nothing has changed yet, call Frames and check again.
 */
#include "engine/core/Random.h"
#include "engine/scene/Assets.h"
#include "tests/support/EngineTest.h"

using testing::ElementsAre;

namespace {

using Story = std::vector<std::string>;

class Witness : public Component {
 public:
  explicit Witness(Story* story) : story_(story) {}
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  // The name is read when the hook runs, so the object must still be reachable in OnDestroy.
  void Note(const std::string& hook) { story_->push_back(Object()->name + ' ' + hook); }
  Story* story_;
};

class Manager : public Component {
 public:
  // Static, so it outlives a single test or run. The last test checks that a restart leaves it
  // empty.
  static inline Ref<Manager> Instance;
  void OnCreate() override { KeepFirstInstance(Instance, "Manager"); }
};

class SceneTest : public EngineTest {
 protected:
  Story story;
};

// "built" comes first because hooks wait for the spawning function to return. Node b, inactive
// from the start, is still created and destroyed, but gets no enable, start, frame or disable.
// Destroying root twice, and a on its own before that, yields one destroy each.
TEST_F(SceneTest, HooksRunAfterTheWholeBuildAndDestructionWaitsForTheFrameEnd) {
  const Node root = Spawn([&](Node node) {
    node->AddChild("a")->Add<Witness>(&story);
    node->AddChild("b")->Add<Witness>(&story)->Object()->SetActive(false);
    story.emplace_back("built");
  });
  root->Find("a")->Destroy();
  root->Destroy();
  root->Destroy();
  // The reference stays valid until the frame ends, which is why a still gets its start and frame.
  EXPECT_TRUE(root);
  Frames();
  EXPECT_FALSE(root);
  EXPECT_THAT(story, ElementsAre("built", "a create", "b create", "a enable", "a start", "a frame", "a disable",
                                 "a destroy", "b destroy"));
}

TEST_F(SceneTest, OnlyTheFirstManagerSurvivesSceneChanges) {
  Scenes::Register("Home", [](Node root) { root->AddChild("Manager")->Add<Manager>(); });
  Scenes::Load("Home");
  EXPECT_TRUE(Scenes::IsLoading());
  Frames();
  const Ref<Manager> first = Manager::Instance;
  const Node sceneObject = Scenes::Root()->AddChild("Passing");
  Scenes::Load("Home");
  Frames();
  EXPECT_TRUE(first && Manager::Instance == first);
  EXPECT_FALSE(sceneObject);
  // The survivor is not a child of the scene root, and the second Manager's object is gone, so the
  // root is empty.
  EXPECT_EQ(Scenes::Root()->ChildCount(), 0U);
  EXPECT_EQ(Logged("only one instance of the Manager"), 1);
  EXPECT_THROW(Scenes::Load("Nowhere"), std::invalid_argument);
}

TEST_F(SceneTest, TheLoaderAnswersLaterInOrderAndLapsesWithOwnerOrParent) {
  const Node owner = Scenes::Root()->AddChild("Owner"), gone = Scenes::Root()->AddChild("Gone");
  const auto request = [&](const char* key, const Node& parent, const Node& listener) {
    // The listener is bound to a node, so that an answer can lapse with its owner as well as with
    // its parent.
    Assets::Instantiate({key, [](Node) {}}, parent, Bind(listener, [&](Node made) { story.push_back(made->name); }));
  };
  Runtime::Current().Post([&] {
    request("first", owner, owner);
    request("no parent", gone, owner);
    request("no owner", owner, gone);
    request("second", owner, owner);
    // Destroyed after the requests were made: both lapses must be noticed when the answer is due,
    // not when it is asked for.
    gone->Destroy();
  });
  // This frame runs the posted function and the next one brings the answers.
  Frames();
  EXPECT_THAT(story, ElementsAre());
  Frames();
  EXPECT_THAT(story, ElementsAre("first", "second"));
  // Two children, not three: the request without an owner leaves nothing under its living parent.
  EXPECT_EQ(owner->ChildCount(), 2U);
  EXPECT_TRUE(Assets::Release(owner->Child(0)));
  EXPECT_FALSE(Assets::Release(owner));
}

TEST_F(SceneTest, AListenerMayDestroyOrThrowDuringASignal) {
  const Node a = Scenes::Root()->AddChild("a"), b = Scenes::Root()->AddChild("b");
  auto signal = std::make_unique<Signal<>>();
  signal->Add(Bind(a, [&] {
    // b still hears this signal, as its destruction waits for the end of the frame. The exception
    // does not keep the later listeners from their turn.
    b->Destroy();
    throw std::runtime_error("broken listener");
  }));
  signal->Add(Bind(b, [&] { story.push_back(b->name); }));
  signal->Add(Bind(a, [&] { story.push_back(a->name); }));
  signal->Emit();
  EXPECT_THAT(story, ElementsAre("b", "a"));

  Frames();
  // Drops both of a's listeners, and b's lapsed with b, so the one added next is alone. It
  // destroys the signal in the middle of its own Emit.
  signal->Remove(a.Get());
  signal->Add(Bind(a, [&] { signal.reset(); }));
  signal->Emit();
  EXPECT_THAT(story, ElementsAre("b", "a"));
  expectedExceptions = 1;
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacement) {
  const Node parent = Scenes::Root()->AddChild("Parent", {3, 1}, {10, 4});
  parent->localScale = Vec3(2);
  parent->localAngles.z = 90;
  const Node child = Scenes::Root()->AddChild("Child", {3, 5});
  child->Dock({1, 1}, {3, 5});
  child->SetParent(parent);
  EXPECT_LT(glm::distance(child->Position(), Vec3(3, 5, 0)), 1e-4);
  // The child lies (0, 4) from the parent. Turning that back by 90 degrees gives (4, 0), and
  // halving it for the parent's scale gives (2, 0).
  EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(2, 0, 0)), 1e-4);
  EXPECT_EQ(child->WorldScale(), Vec3(1));
  // A node must not become a child of its own descendant, as that would close a loop.
  EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(SceneTest, ASecondRunStartsCleanAndASeedRepeatsItself) {
  struct Counter {
    int value = 0;
  };
  const auto play = [&](uint64_t seed) {
    // The seed has to be in the config before Restart begins the new run.
    config.seed = seed;
    Restart();
    EXPECT_FALSE(Manager::Instance);
    // The increment leaves a 1 behind, which the next run would see if it shared this state.
    EXPECT_EQ(PerRun<Counter>().value++, 0);
    EXPECT_EQ(Time::Now(), config.startTime);
    Make<Manager>();
    std::vector<int> draws;
    Manager::Instance->After(0.5f,
                             [&] { draws = {Random::Range(0, 1000), Random::Range(0, 1000), Random::Range(4, 4)}; });
    // Each run lasts 60 seconds, so a timer that was carried over would come due 40 seconds into
    // the next one.
    Manager::Instance->After(100, [] { FAIL() << "left over from an earlier run"; });
    Advance(60);
    return draws;
  };
  EXPECT_EQ(play(7), play(7));
  EXPECT_NE(play(7), play(8));
  // Fixes the first number for seed 0, so a change of algorithm shows even if runs still repeat
  // themselves.
  EXPECT_EQ(RandomGenerator(0).Next(), 0xE220A8397B1DCDAF);
}

}  // namespace
