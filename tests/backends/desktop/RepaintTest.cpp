#include "backends/desktop/Renderer.h"
#include "backends/desktop/Window.h"
#include "engine/render/RepaintRegion.h"
#include "engine/ui/Button.h"
#include "game/foundation/shell/MenuButtonManager.h"
#include "game/meta/store/LimitedTimeOffer.h"
#include "tests/support/TutorialTest.h"
#include "tools/playtest/phone/Popups.h"
#include "tools/playtest/players/LevelPlay.h"

namespace {

constexpr glm::ivec2 kSmall{320, 693}, kLarge{400, 760};

// Draws each frame of the real game twice with the real renderer: whole, drawing every quad the plain way, and only
// where its list differs from the picture kept from the frame before, leaving out what cannot show. The two must be the
// same to the last pixel, for the player sees the second.
class RepaintTest : public TutorialTest {
 protected:
  RepaintTest()
      : window_(glm::max(kSmall, kLarge)), whole_(Renderer::Keeper::OwnFramebuffer, Renderer::Drawing::Everything) {
    phone.screenSize = kSmall;
    phone.afterFrame = [this] { CompareFrame(); };
  }
  ~RepaintTest() override {
    phone.afterFrame = nullptr;
    EXPECT_EQ(differing, 0) << "frames whose picture was not what a whole repaint gives, of " << painted
                            << "; the first is " << firstDiffering;
    EXPECT_GT(partly, painted / 4) << "frames that repainted only a part, of " << painted;
  }

  // As the window does when the player drags its edge.
  static void Resize(glm::ivec2 pixels) { Camera::Main().screenSize = pixels; }

  void Tap(const std::string& name) { ASSERT_TRUE(phone.Tap(Named(name)->GetInChildren<Button>()->Object())) << name; }

  int painted = 0, partly = 0, differing = 0;
  std::string firstDiffering;

 private:
  void CompareFrame() {
    next_.Capture();
    if (next_ == shown_) return;  // neither would draw
    std::swap(shown_, next_);
    const glm::ivec2 pixels = Camera::Main().screenSize;
    const std::vector<PixelRect> region = region_.Next(shown_, pixels, kept_.Covers(shown_, pixels));
    whole_.Draw(shown_, pixels);
    const Picture expected = Renderer::ReadBack(pixels);
    kept_.Draw(shown_, pixels, region);
    const Picture seen = Renderer::ReadBack(pixels);

    ++painted;
    if (RepaintRegion::Share(region, pixels) < 1) ++partly;
    if (seen.bytes == expected.bytes) return;
    if (differing++ == 0) {
      firstDiffering = fmt::format("frame {} at {:.2f} s in {}", painted, phone.SecondsPlayed(), Scenes::ActiveName());
    }
  }

  Window window_;
  Renderer whole_, kept_;
  RepaintRegion region_;
  DrawList shown_, next_;
};

TEST_F(RepaintTest, ServesWithTheirCascades) {
  Shortcuts::OpenLevel(phone, 12);
  Player player(Player::Kind::Careful, phone.config.seed);
  LevelPlay play(phone, player);
  for (int serve = 0; serve < 3; ++serve) ASSERT_EQ(play.PlayMove(), LevelPlay::Ending::None);
  ASSERT_TRUE(phone.WaitUntil(LevelPlay::IsMyTurn));
}

TEST_F(RepaintTest, TheFocusOverlaysMasksInTheFirstTutorial) {
  phone.Start();
  ASSERT_TRUE(pupil.PlayUntil([] { return IsAt(TutorialType::FirstPlayStageThree); }));
  ASSERT_TRUE(FocusManager::Instance->IsFocused());
  phone.Advance(1);
}

TEST_F(RepaintTest, AColourFilterTheMapScrollingAPopupOverItAndAResize) {
  Shortcuts::OpenMenu(phone, 12);
  const auto openPage = [&](MainMenuButtonType page) {
    MenuButtonManager::Instance->ChangePage(static_cast<int>(page));
    phone.Advance(1);
  };
  openPage(MainMenuButtonType::Settings);
  Tap("Settings_ColorVision");
  phone.Advance(0.5f);
  ASSERT_NE(Camera::Main().colorMatrix, kIdentityColors);
  openPage(MainMenuButtonType::Map);

  const Vec2 middle = phone.screenSize / 2.0f;
  for (const float step : {-40, 40}) {
    phone.Drag({middle, middle + Vec2(0, step), middle + Vec2(0, 2 * step), middle + Vec2(0, 3 * step)});
    phone.Advance(1);
  }

  ASSERT_TRUE(phone.WaitUntil([] { return LimitedTimeOffer::Instance->IsLoaded(); }));
  PanelManager::Instance->OpenPopup(PanelPopupType::ValentinesOffer);
  phone.Advance(1);
  ASSERT_TRUE(Popups::Tap(phone, PanelPopupType::ValentinesOffer, "Close"));
  phone.Advance(1);

  Resize(kLarge);
  phone.Advance(1);
}

}  // namespace
