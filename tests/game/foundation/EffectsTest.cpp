/*
 * Runs small visual components on live nodes and reads back scale, colour, angle or position after
 * a chosen number of frames or seconds. Several cases cut an effect short, by a second call, by
 * hiding the node or by disabling the component, and check the value that is left. Time passes
 * only through Frames and Advance, so each reading belongs to a known moment.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "game/foundation/effects/BoingButton.h"
#include "game/foundation/effects/FadeImage.h"
#include "game/foundation/effects/ImageHelper.h"
#include "game/foundation/effects/MyShineEffect.h"
#include "game/foundation/effects/Popping.h"
#include "game/foundation/effects/RefreshContentSizeFilter.h"
#include "game/foundation/effects/Rotate.h"
#include "tests/support/UiTest.h"

namespace {

struct EffectsTest : UiTest {
  // Steps a frame before each reading, so the scale at the moment of the call isn't sampled. The
  // peak is returned because a pop is back at rest by the end.
  float LargestScale(const Node& node, int frames) {
    float largest = 0;
    for (int i = 0; i < frames; ++i) {
      Frames();
      largest = std::max(largest, node->localScale.x);
    }
    return largest;
  }
};

}  // namespace

TEST_F(EffectsTest, PopsNeverBuildOnOneAnother) {
  const auto popping = Make<Popping>();
  const Node node = popping->Object();
  node->localScale = Vec3(2);
  popping->Pop(-3, false);
  Frames(4);
  // A second pop during the first puts the node back to its resting scale within the call. Were
  // the half-grown scale taken as rest, repeated pops would drift away from 2.
  popping->Pop(0, false);
  EXPECT_EQ(node->localScale.x, 2);
  popping->Pop(50, true);
  // The peak doesn't grow with the number passed: 50 gives 2 × 1.05 = 2.1, while 20 below gives 2
  // × 1.2 = 2.4.
  EXPECT_FLOAT_EQ(LargestScale(node, 30), 2.1f);
  EXPECT_EQ(node->localScale.x, 2);

  popping->Pop(20, true);
  EXPECT_FLOAT_EQ(LargestScale(node, 30), 2.4f);
}

TEST_F(EffectsTest, AButtonSwellsUnderTheFingerUnlessItIsSwitchedOff) {
  Node node;
  SpawnCanvas([&](Node canvas) {
    node = canvas->AddChild("Button", {}, {200, 200});
    node->Add<Button>();
    node->Add<BoingButton>();
  });
  Touch(Kind::Down, {});
  Advance(1);
  EXPECT_FLOAT_EQ(node->localScale.x, 1.05f);
  Touch(Kind::Up, {});
  Advance(0.2f);
  EXPECT_EQ(node->localScale.x, 1);

  Touch(Kind::Down, {});
  Advance(1);
  Touch(Kind::Up, {});
  // Hiding the node straight after the release cuts off the shrinking. No frame runs before the
  // check, so the scale must be restored by the switching itself.
  node->SetActive(false);
  node->SetActive(true);
  EXPECT_EQ(node->localScale.x, 1) << "hidden by its own tap";

  node->Get<Button>()->SetInteractable(false);
  Touch(Kind::Down, {});
  EXPECT_EQ(LargestScale(node, 20), 1);
}

TEST_F(EffectsTest, AnImageFadesInToFullOpacity) {
  const auto image = Spawn([](Node node) {
                       node->Add<Image>()->color.a = 0.6f;
                       node->Add<App::Helpers::FadeImage>();
                     })->Get<Image>();
  Frames();
  // The alpha of 0.6 set beforehand is not the goal: the fade starts at 0 and ends at 1.
  EXPECT_EQ(image->color.a, 0);
  Advance(0.15f);
  EXPECT_EQ(image->color.a, 1);
}

TEST_F(EffectsTest, AShinePulsesUntilItIsDisabled) {
  const Node node = Spawn([](Node each) {
    each->Add<Image>();
    each->Add<MyShineEffect>()->min = 0.3f;
  });
  Advance(2);
  EXPECT_NEAR(node->Get<Image>()->color.a, 0.3f, 0.05);
  Advance(0.5f);
  node->Get<MyShineEffect>()->SetEnabled(false);
  Advance(0.5f);
  // 0.65 is halfway between the minimum 0.3 and full opacity. Disabling leaves the alpha where the
  // pulse had brought it.
  EXPECT_NEAR(node->Get<Image>()->color.a, 0.65f, 0.05);
}

TEST_F(EffectsTest, SpinningKeepsTheTilt) {
  const Node node = Make<Rotate>()->Object();
  node->localAngles.z = 30;
  Advance(1);
  EXPECT_NEAR(node->Angles().y, 100, 2);
  EXPECT_EQ(node->Angles().z, 30);
}

TEST_F(EffectsTest, ARefreshHoldsTheLayoutOnlyWhileItRuns) {
  const Node row = Spawn([](Node node) {
    node->Add<HorizontalLayoutGroup>();
    node->Add<RefreshContentSizeFilter>();
    node->AddChild("Card", {}, {100, 100});
  });
  // Pushes the child 40 aside and tells whether one frame is enough to bring it back to 0. The
  // five frames beforehand let a start or stop take effect. Moving a child doesn't cause a new
  // layout by itself, so it stays at 40 once the refresh has stopped.
  const auto isPutBack = [&] {
    Frames(5);
    row->Child(0)->SetLocalPosition({40, 0, 0});
    Frames();
    return row->Child(0)->LocalPosition().x == 0;
  };
  row->Get<RefreshContentSizeFilter>()->StartRefresh();
  EXPECT_TRUE(isPutBack());
  row->Get<RefreshContentSizeFilter>()->StopRefresh();
  EXPECT_FALSE(isPutBack());
}

TEST_F(EffectsTest, MaskingSkipsWhatIsInactive) {
  const Node node = Make<ImageHelper>()->Object();
  const auto shown = node->AddChild("Shown")->Add<Image>(), hidden = node->AddChild("Hidden")->Add<Image>();
  hidden->Object()->SetActive(false);
  node->Get<ImageHelper>()->SetMaskable(true);
  EXPECT_EQ(shown->maskInteraction, MaskInteraction::InsideMask);
  EXPECT_EQ(hidden->maskInteraction, MaskInteraction::None);
}
