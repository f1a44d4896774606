/*
 * Reads the tutorial's state from the game's managers while a pupil plays on the same phone. The
 * step check can be polled before the level exists, as it tests the tutorial's instance first; the
 * other readers need the level to be there. The final check looks at focus, buttons, dialog and
 * grid to confirm that a finished tutorial has given everything back.
 */
#pragma once

#include "game/board/focus/FocusManager.h"
#include "game/board/grid/GridManager.h"
#include "game/level/chef/DialogPanel.h"
#include "game/level/flow/GameManager.h"
#include "game/level/orders/OrderManager.h"
#include "game/level/tutorial/TutorialManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/Pupil.h"

// The whole game, played by a pupil, with a look at where the tutorial stands.
class TutorialTest : public GameTest {
 protected:
  static bool IsAt(TutorialType step) {
    const auto& tutorial = TutorialManager::Instance;
    return tutorial && tutorial->isTutorialActive && tutorial->ActiveTutorialType() == step;
  }
  static bool IsOver() { return !TutorialManager::Instance->isTutorialActive; }
  static bool IsDecided() { return GameManager::Instance->isGameFinished; }
  static std::string Line() { return DialogPanel::Instance->CurrentLine(); }
  static int Serves() { return OrderManager::Instance->CorrectOrder + OrderManager::Instance->WrongOrder; }

  // Nothing of a tutorial is left on the screen, or in the way.
  static void ExpectNormalPlay() {
    EXPECT_TRUE(IsOver());
    EXPECT_FALSE(Pupil::SeesHand());
    EXPECT_FALSE(FocusManager::Instance->IsFocused());
    EXPECT_FALSE(Sight::ShowsKey("Button_SkipTutorial"));
    EXPECT_FALSE(Sight::ShowsKey("Button_GoalsUnderstood"));
    EXPECT_TRUE(GridManager::Instance->canDoubleTap);
    const auto& lines = DialogPanel::Instance->listDialogData;
    // Finds the dialog entry behind the line now shown. A line with an end may still be up; one
    // that is infinite may not.
    const auto line = std::ranges::find(lines, Line(), &DialogData::localizedString);
    EXPECT_FALSE(line != lines.end() && line->IsInfinite()) << Line() << " has outlived its step";
    GridManager::Instance->parentGrid->Walk([](SceneObject& each) { EXPECT_EQ(each.layer, "Default") << each.name; });
  }

  // The pupil keeps a reference to the phone, which belongs to the base class and so is built
  // earlier and destroyed later.
  Pupil pupil{phone};
};
