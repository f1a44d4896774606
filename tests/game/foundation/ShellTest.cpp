/*
 * Opens real scenes and checks the frame around the game: popups and their analytics, the
 * announcement of a level's goals, and the page bar of the menu. Managers are reached through
 * their static Instance, so a scene has to be open before they are used. Closing reports are
 * counted from the sandbox analytics, and button states are read from the animators.
 */
#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/PagedView.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/foundation/shell/AnnouncePanel.h"
#include "game/foundation/shell/CanvasPurchaseBlocker.h"
#include "game/foundation/shell/MenuButtonController.h"
#include "game/foundation/shell/MenuButtonManager.h"
#include "game/level/targets/LevelTargetController.h"
#include "game/level/targets/LevelTargetManager.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;

namespace {

struct ShellTest : GameTest {
  // Counts records that match exactly, so the same popup closed in another scene isn't included.
  int ReportsOf(const std::string& popup, const std::string& scene = "GameScene") {
    return static_cast<int>(
        std::ranges::count(phone.Services().Analytics(AnalyticsService::Event),
                           AnalyticsRecord{"popup_closed", {{"popup", popup}, {"screen_class", scene}}}));
  }

  static std::vector<MainMenuButtonType> SelectedButtons() {
    std::vector<MainMenuButtonType> selected;
    for (const auto& button : MenuButtonManager::Instance->listButton) {
      // An animator that is switched off doesn't count, whatever state it was left in.
      if (button->myAnimator->IsEnabled() && button->myAnimator->IsIn("Selected"))
        selected.push_back(button->buttonType);
    }
    return selected;
  }

  static Node PageButton(MainMenuButtonType page) {
    // The enumerator's position is used as the index, so listButton must keep the order of
    // MainMenuButtonType.
    return MenuButtonManager::Instance->listButton.at(Index(page))->Object();
  }
};

}  // namespace

TEST_F(ShellTest, EveryClosingOfAPopupIsReportedExceptTheChefsBubble) {
  Shortcuts::OpenLevel(phone, 3);
  PanelManager& panels = *PanelManager::Instance;
  panels.OpenPopup(PanelPopupType::HeaderInGame);
  EXPECT_TRUE(panels.ReachPopupPanel(PanelPopupType::HeaderInGame)->IsOpen());
  panels.ClosePopup(PanelPopupType::HeaderInGame);
  // The second close is reported too, although the popup is already closing, which makes two for
  // HeaderInGame. DialogBox reports none.
  panels.ClosePopup(PanelPopupType::HeaderInGame);
  panels.ClosePopup(PanelPopupType::DialogBox);
  // Gives the closing time to finish before IsOpen is read.
  phone.Advance(2);
  EXPECT_FALSE(panels.ReachPopupPanel(PanelPopupType::HeaderInGame)->IsOpen());
  EXPECT_EQ(ReportsOf("HeaderInGame"), 2);
  EXPECT_EQ(ReportsOf("DialogBox"), 0);

  // This scene has no Alert panel: reaching for it gives null, and opening it logs a message
  // instead of throwing.
  EXPECT_FALSE(panels.ReachPopupPanel(PanelPopupType::Alert));
  panels.OpenPopup(PanelPopupType::Alert);
  EXPECT_EQ(phone.Logged("no Alert screen"), 1);
}

TEST_F(ShellTest, TheAnnouncedGoalsFlyOntoTheGoalPanel) {
  Shortcuts::OpenLevel(phone, 3);
  ASSERT_TRUE(phone.WaitUntil([] { return bool(Sight::Shown<AnnouncePanel>()); }));
  const auto panel = Sight::Shown<AnnouncePanel>();
  const auto targets = LevelTargetManager::Instance->ActiveLevelTargetControllers;
  ASSERT_EQ(panel->GetActiveDisplays().size(), targets.size());
  // The goals on the panel stay invisible until their announced twins land on them.
  for (const auto& target : targets) EXPECT_EQ(target->canvasGroup->alpha, 0);

  for (size_t i = 0; i < targets.size(); ++i) {
    // Goals land in list order. A target turns opaque as its display arrives, so the two positions
    // are compared at that moment and must be less than 1 apart.
    ASSERT_TRUE(phone.WaitUntil([&] { return targets[i]->canvasGroup->alpha == 1; }, 3));
    EXPECT_LT(glm::distance(Sight::PositionOf(panel->GetActiveDisplays()[i]->Object()),
                            Sight::PositionOf(targets[i]->Object())),
              1);
  }
  EXPECT_TRUE(phone.WaitUntil([&] { return !panel->IsOpen(); }, 2));
  EXPECT_EQ(ReportsOf("Announce"), 1);
}

TEST_F(ShellTest, ThePageBarSelectsThePageInViewUnlessAPurchaseBlocksIt) {
  using enum MainMenuButtonType;
  Shortcuts::OpenMenu(phone);
  EXPECT_THAT(SelectedButtons(), ElementsAre(Map));
  ASSERT_TRUE(phone.Tap(PageButton(Achievements)));
  // Lets the view scroll to the tapped page, whose index is 3.
  phone.Advance(1);
  EXPECT_EQ(MenuButtonManager::Instance->horizontalScrollSnap->CurrentPage(), 3);
  EXPECT_THAT(SelectedButtons(), ElementsAre(Achievements));

  CanvasPurchaseBlocker::Instance->Open();
  // Taps a position because the blocker lies over the button and should take the touch. The
  // selection therefore stays on Achievements.
  phone.Tap(Sight::PositionOf(PageButton(Shop)));
  EXPECT_THAT(SelectedButtons(), ElementsAre(Achievements));
  CanvasPurchaseBlocker::Instance->Close();
  phone.Tap(Sight::PositionOf(PageButton(Shop)));
  EXPECT_THAT(SelectedButtons(), ElementsAre(Shop));
}
