#include "engine/ui/Button.h"
#include "game/board/tile/TileController.h"
#include "game/foundation/shell/MenuButtonManager.h"
#include "game/meta/store/LimitedTimeOffer.h"
#include "tests/support/TutorialTest.h"
#include "tools/playtest/phone/Popups.h"
#include "tools/playtest/players/ChainSearch.h"
#include "tools/playtest/players/LevelPlay.h"

namespace {

constexpr glm::ivec2 kSmall{320, 693}, kLarge{400, 760};

// Draws each frame of the real game twice with the real renderer: whole, drawing every quad the plain way, and only
// where its list differs from the picture kept from the frame before, leaving out what cannot show. The two must be the
// same to the last pixel, for the player sees the second.
class RepaintTest : public TutorialTest {
 protected:
  RepaintTest() {
    phone.screenSize = kSmall;
    phone.checkRepaint = RepaintCheck::Pictures;
  }
  ~RepaintTest() override {
    const RepaintFindings found = phone.RepaintFound();
    EXPECT_EQ(found.wrongFrames, 0) << found.Fault(RepaintCheck::Pictures);
    EXPECT_GT(found.partFrames, found.frames / 4) << "frames that repainted only a part, of " << found.frames;
  }

  // As the window does when the player drags its edge.
  static void Resize(glm::ivec2 pixels) { Camera::Main().screenSize = pixels; }

  void Tap(const std::string& name) { ASSERT_TRUE(phone.Tap(Named(name)->GetInChildren<Button>()->Object())) << name; }

  void OpenPage(MainMenuButtonType page) {
    MenuButtonManager::Instance->ChangePage(static_cast<int>(page));
    phone.Advance(1);
  }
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
  OpenPage(MainMenuButtonType::Settings);
  Tap("Settings_ColorVision");
  phone.Advance(0.5f);
  ASSERT_NE(Camera::Main().colorMatrix, kIdentityColors);
  OpenPage(MainMenuButtonType::Map);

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
  Resize(kSmall);
  phone.Advance(1);
}

// Each kind of thank-you panel bobs, spins or shines its figure under a panel that hides the page.
TEST_F(RepaintTest, TheStoresThankYouPanels) {
  Shortcuts::OpenMenu(phone, 2);
  Tap("Tab Shop");
  for (const std::string product : {"PACK_APPETIZE", "TIP_BOX_3", "C_PACK_T10"}) {
    Node buy;
    Scenes::Root()->Walk([&](SceneObject& each) {
      if (each.name == "Buy " + product && Sight::IsShown(&each)) buy = &each;
    });
    ASSERT_TRUE(phone.Tap(buy, 30)) << product;
    ASSERT_TRUE(phone.TapText("Sheet_Buy")) << product;
    ASSERT_TRUE(phone.WaitUntil([] { return IsOpen(PanelType::StorePurchaseComplete); })) << product;
    phone.Advance(3);
    ASSERT_TRUE(phone.TapText("Purchase_Continue")) << product;
    phone.TapText("Trophy_Collect", 1);  // shopping earns one now and then
  }
}

// Each food lands on the skewer and squashes as the finger reaches it.
TEST_F(RepaintTest, ASkewerThreadedFoodByFood) {
  constexpr int kFoods = 4;
  Shortcuts::OpenLevel(phone, 12);
  ASSERT_TRUE(phone.WaitUntil(LevelPlay::IsMyTurn));
  RandomGenerator random(phone.config.seed);
  const Chain chain = ChainSearch::Any(BoardView::Look(), kFoods, random);
  ASSERT_EQ(chain.size(), size_t{kFoods});
  const auto at = [](int cell) { return Sight::PositionOf(GridManager::Instance->listTileController[cell]->Object()); };
  phone.Press(at(chain.front()));
  for (const int cell : chain) {
    phone.MoveTo(at(cell));
    phone.Advance(0.5f);
  }
  phone.Lift(at(chain.back()));
  phone.Advance(1);
}

}  // namespace
