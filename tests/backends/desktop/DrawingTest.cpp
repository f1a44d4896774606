/*
 * Checks what the desktop renderer really draws by reading single pixels back. Each test spawns
 * its objects over a grey ground, captures one picture, and then compares colours at chosen points
 * or along a row. The points lie just inside and just outside an expected edge, so a shift of a
 * few pixels shows up as the wrong colour. Coordinates start at the centre of the screen, with y
 * going up.
 */
#include "backends/desktop/Offscreen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeFitter.h"
#include "tests/support/UiTest.h"

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kGround{0.5f, 0.5f, 0.5f};

// The tolerance allows for blending and rounding: a single channel may be off by about 20 steps of
// 255. Alpha is not compared.
bool Near(Color a, Color b) { return glm::length(Vec3(a.r - b.r, a.g - b.g, a.b - b.b)) < 0.08f; }

MATCHER_P(Shows, color, "") {
  *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
  return Near(arg, color);
}

// Draws with the real renderer on a grey ground, one pixel to a design pixel.
class DrawingTest : public UiTest {
 protected:
  DrawingTest() {
    // The ground's canvas has order -1, so that it lies behind whatever a test spawns.
    SpawnCanvas([](Node canvas) { Box(canvas, {}, kBleedSize, kGround); }, -1);
  }

  static Ref<Image> Box(const Node& parent, Vec2 position, Vec2 size, Color color, Sprite sprite = Sprite::White()) {
    const auto image = parent->AddChild("Box", position, size)->Add<Image>(sprite);
    image->color = color;
    return image;
  }

  // At and Runs read this stored picture, so a test has to capture after its last change to the
  // scene.
  void Capture() { picture = Offscreen(kDesignSize).Capture(); }
  Color At(float x, float y) const { return picture.At(OnScreen({x, y})); }

  // The colours among these that a row meets from left to right, each run once.
  std::vector<Color> Runs(float y, const std::vector<Color>& colors) const {
    std::vector<Color> runs;
    for (int x = -500; x < 500; ++x) {
      for (const Color color : colors) {
        // A pixel near none of the colours is skipped and doesn't end a run, so blended edges add
        // nothing. Two runs of one colour with only unlisted pixels between them count as one.
        if (Near(At(static_cast<float>(x), y), color) && (runs.empty() || runs.back() != color)) runs.push_back(color);
      }
    }
    return runs;
  }

  Picture picture;
};

TEST_F(DrawingTest, AMaskDividesWhatIsInsideItFromWhatIsOutside) {
  Spawn([](Node root) {
    root->AddChild("Mask")->Add<SpriteMask>("ui/dot")->size = {2, 2};
    for (const auto& [color, side] :
         {std::pair(kRed, MaskInteraction::InsideMask), {kBlue, MaskInteraction::OutsideMask}}) {
      // A sheet 4 wide centred at 2 reaches from 0 to 4. That is why the point at -60 shows the
      // ground, although it is inside the mask.
      const auto sheet = root->AddChild("Sheet", {2, 0})->Add<SpriteRenderer>(Sprite::White());
      sheet->size = {4, 4};
      sheet->color = color;
      sheet->maskInteraction = side;
    }
  });
  Capture();
  EXPECT_THAT(At(60, 0), Shows(kRed));
  EXPECT_THAT(At(130, 130), Shows(kBlue));  // within the mask's rectangle, but not its disc
  EXPECT_THAT(At(-60, 0), Shows(kGround));
}

TEST_F(DrawingTest, TextIsCentredAndOutlinedAndSpansColourOnlyTheLetters) {
  SpawnCanvas([](Node canvas) {
    const auto label =
        canvas->AddChild("Text")->Add<Label>(TextStyle{.size = 200, .outline = 12, .outlineColor = kBlue});
    label->color = kGreen;
    label->SetText("I <color=#FF0000>İ</color> I");
  });
  Capture();
  // Each letter gives outline, fill, outline. The spaces between the letters show the ground,
  // which is not listed, so the outlines on either side of a space merge into one blue run.
  EXPECT_THAT(Runs(0, {kRed, kGreen, kBlue}), testing::ElementsAre(kBlue, kGreen, kBlue, kRed, kBlue, kGreen, kBlue));
  EXPECT_THAT(At(0, -68), Shows(kRed));
  EXPECT_THAT(At(0, -80), Shows(kBlue));
  EXPECT_THAT(Runs(110, {kRed, kGreen}), testing::ElementsAre(kRed)) << "the dot of the Turkish capital";
}

TEST_F(DrawingTest, NineSlicesKeepTheirCornersAndFillsStopWhereTheyShould) {
  SpawnCanvas([](Node canvas) {
    Box(canvas, {}, {800, 400}, kRed, "ui/rounded");
    // A quarter of 800 is 200, so the fill runs from -400 to -200, and the points at -210 and -190
    // lie on either side of its end.
    Box(canvas, {0, 500}, {800, 100}, kGreen, "ui/rounded")->fillAmount = 0.25f;
  });
  Capture();
  // The box's corner is at 400, 200. A point 3 pixels in from both sides is cut off by the
  // rounding, while one 20 pixels in is covered.
  EXPECT_THAT(At(397, 197), Shows(kGround));
  EXPECT_THAT(At(380, 180), Shows(kRed));
  EXPECT_THAT(At(-210, 500), Shows(kGreen));
  EXPECT_THAT(At(-190, 500), Shows(kGround));
}

TEST_F(DrawingTest, AScrolledColumnIsLaidOutAndCutAtItsView) {
  Ref<ScrollView> view;
  SpawnCanvas([&](Node canvas) {
    view = canvas->AddChild("View", {}, {400, 400})->Add<ScrollView>();
    view->Object()->Add<RectClip>();
    view->content = view->Object()->AddChild("Content");
    view->content->Add<VerticalLayoutGroup>()->spacing = 20;
    view->content->Add<SizeFitter>();
    for (const Color color : {kRed, kGreen, kBlue}) Box(view->content, {}, {300, 300}, color);
  });
  // Zero is the bottom end of the scroll. The content is 3 * 300 + 2 * 20 = 940 tall in a view of
  // 400, so blue fills -200 to 100, the gap 100 to 120, and green is cut off at 200.
  view->SetNormalizedPosition({0, 0});
  Capture();
  const std::pair<float, Color> column[] = {{205, kGround}, {195, kGreen}, {110, kGround},
                                            {95, kBlue},    {-195, kBlue}, {-205, kGround}};
  for (const auto& [y, color] : column) EXPECT_THAT(At(0, y), Shows(color)) << y;
}

}  // namespace
