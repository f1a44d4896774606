/*
 * Checks which cells a power-up leaves lit while the rest of the board is darkened. The cut-outs
 * are split between a list of idle ones and a list of active ones, and Lit verifies both before it
 * returns the active cells in their order. The one test goes through the mouth, its cancelling,
 * and then the hat, so cut-outs must be handed back before they are used again.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/board/focus/FocusController.h"
#include "game/board/focus/FocusManager.h"
#include "game/board/powerups/MagicHatPanel.h"
#include "game/board/powerups/PowerUpController.h"
#include "game/board/powerups/PowerUpManager.h"
#include "tests/support/BoardTest.h"

namespace {

class FocusTest : public BoardTest {
 protected:
  // An ASSERT leaves only the function it stands in, so after a failed tap the calling test still
  // goes on.
  void Use(PowerUpType type) {
    ASSERT_TRUE(phone.Tap(PowerUpManager::Instance->GetPowerUpController(type)->powerUpButton->Object()));
    phone.Advance(0.5f);
  }

  // The cells that show through the dark sheet, each checked to stand where its cut-out is.
  static Cells Lit() {
    const FocusManager& focus = *FocusManager::Instance;
    for (const auto& cutOut : focus.listFocusControllers) EXPECT_FALSE(cutOut->mySpriteMask->IsEnabled());
    Cells cells;
    for (const auto& cutOut : focus.listActiveFocusControllers) {
      EXPECT_TRUE(cutOut->mySpriteMask->IsEnabled());
      // Depth is left out, since a cut-out need not lie in the same plane as its cell.
      EXPECT_LT(glm::distance(Vec2(cutOut->Object()->Position()), Vec2(At(cutOut->coordinate)->Object()->Position())),
                1e-4f);
      cells.push_back(cutOut->coordinate);
    }
    return cells;
  }
};

TEST_F(FocusTest, TheMouthLightsItsColumnAndTheHatTheWholeBoard) {
  Open({"m . m", "m m m"});
  Use(PowerUpType::Mouth);
  Tap({1, 0});
  EXPECT_EQ(Lit(), (Cells{{1, 0}, {1, 1}})) << "a gap in the column takes a cut-out too";
  // Choosing another column moves the light: column 1 has to go dark in the same step.
  Tap({2, 1});
  EXPECT_EQ(Lit(), (Cells{{2, 0}, {2, 1}}));
  ASSERT_TRUE(phone.TapText("Board_Mouth_Cancel"));
  Settle();
  EXPECT_FALSE(FocusManager::Instance->IsFocused());
  EXPECT_EQ(Lit(), Cells());

  Use(PowerUpType::MagicHat);
  EXPECT_TRUE(FocusManager::Instance->IsFocused());
  // The hat passes over the gap at {1, 1}, though the mouth lit it as part of its column.
  EXPECT_EQ(Lit(), (Cells{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}}));
  ASSERT_TRUE(phone.Tap(Sight::Shown<MagicHatPanel>()->closeButton));
  Settle();
  EXPECT_EQ(Lit(), Cells());
}

}  // namespace
