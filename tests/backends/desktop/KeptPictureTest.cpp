#include <gtest/gtest.h>

#include "backends/desktop/KeptPicture.h"

namespace {

constexpr glm::ivec2 kSmall{320, 693}, kLarge{400, 760};
const PixelRect kSparkle{{32, 64}, {96, 128}}, kHand{{160, 320}, {224, 416}};

std::vector<PixelRect> Whole(glm::ivec2 pixels) { return {{{0, 0}, pixels}}; }

// A window that keeps its back buffer shows the player only what a frame copies to it. Each step is one frame, in
// order: what changed, whether the window lost its picture, and what must then be painted and shown so that nothing
// stale stays on the screen.
TEST(KeptPictureTest, PaintsWhatChangedAndShowsWhatTheWindowLacks) {
  struct Step {
    const char* what;
    glm::ivec2 pixels;
    std::vector<PixelRect> changed;
    bool windowLost;
    FrameWork expected;
  };
  const std::vector<Step> steps{
      {"the first picture", kSmall, Whole(kSmall), true, {Whole(kSmall), Whole(kSmall)}},
      {"two small changes", kSmall, {kSparkle, kHand}, false, {{kSparkle, kHand}, {kSparkle, kHand}}},
      {"uncovered with nothing changed", kSmall, {}, true, {{}, Whole(kSmall)}},
      {"uncovered as a sparkle moves", kSmall, {kSparkle}, true, {{kSparkle}, Whole(kSmall)}},
      {"a new size, even with little changed", kLarge, {kHand}, false, {Whole(kLarge), Whole(kLarge)}},
      {"the same size again", kLarge, {kHand}, false, {{kHand}, {kHand}}},
      {"back to the first size", kSmall, {}, true, {Whole(kSmall), Whole(kSmall)}},
  };
  KeptPicture kept;
  for (const Step& step : steps) {
    const FrameWork work = kept.Next(step.pixels, step.changed, step.windowLost);
    EXPECT_EQ(work.paint, step.expected.paint) << step.what;
    EXPECT_EQ(work.show, step.expected.show) << step.what;
  }
  kept.Forget();  // as when the window gives a new back buffer of the same size
  EXPECT_EQ(kept.Next(kSmall, {kHand}, false), (FrameWork{Whole(kSmall), Whole(kSmall)}));
}

}  // namespace
