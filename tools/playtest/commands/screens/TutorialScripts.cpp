// Each step of the chef's lessons, on the real levels.

#include "engine/core/EnumNames.h"
#include "game/level/chef/DialogPanel.h"
#include "game/level/tutorial/TutorialManager.h"
#include "tools/playtest/commands/screens/Scripts.h"
#include "tools/playtest/phone/Shortcuts.h"

namespace {

using enum TutorialType;

// The manager is looked up afresh at each check, and a null one counts as not there yet, so this
// can be called before the level has made its tutorial. An inactive tutorial does not count
// either, even if it still names the wanted step.
void AwaitStep(Tour& tour, TutorialType step) {
  tour.Await(EnumName(step), [step] {
    const Ref<TutorialManager>& tutorial = TutorialManager::Instance;
    return tutorial && tutorial->isTutorialActive && tutorial->ActiveTutorialType() == step;
  });
}

void ShotOfStep(Tour& tour, TutorialType step, const std::string& picture) {
  AwaitStep(tour, step);
  tour.Shot(picture);
}

// The steps must be listed in the order in which the level raises them, since each wait relies on
// the moves made just before it.
void FirstLevel(Tour& tour) {
  constexpr int kRefusalsUntilHelp = 5;
  tour.phone.Start();
  ShotOfStep(tour, FirstPlay, "thread");
  tour.Thread({{0, 2}, {1, 2}, {2, 2}, {3, 2}});
  tour.Shot("tap-the-order");
  tour.TapCard();
  tour.Shot("goals", "Button_GoalsUnderstood");
  ShotOfStep(tour, FirstPlaySecondSubLevel, "diagonals");
  tour.PlayMoves(1);
  ShotOfStep(tour, FirstPlayThirdSubLevel, "on-your-own");
  tour.PlayMoves(1);
  ShotOfStep(tour, FirstPlayFourthSubLevel, "combo");
  tour.PlayMoves(1);
  tour.AwaitTurn();
  ShotOfStep(tour, FirstPlayFourthSubLevel_Stage2, "after-the-combo");
  tour.PlayMoves(1);
  ShotOfStep(tour, FirstPlayFifthSubLevel, "mixed-orders");
  tour.Thread({{0, 4}, {1, 4}});
  tour.TapCard();
  tour.Shot("refused");
  // The tap before the picture was the first refusal, so counting from 1 adds four more, which
  // makes five before the help is awaited.
  for (int refusals = 1; refusals < kRefusalsUntilHelp; ++refusals) tour.TapCard();
  ShotOfStep(tour, FirstPlayFifthHelpPlayer, "help");
}

void Jokers(Tour& tour) {
  tour.OpenLevel(6);
  ShotOfStep(tour, Joker, "thread");
  tour.Thread({{0, 3}, {1, 3}, {2, 3}, {3, 3}});
  tour.Shot("tap-the-order");
}

void Ice(Tour& tour) {
  tour.OpenLevel(11);
  ShotOfStep(tour, FrozenTile, "explained");
}

void Box(Tour& tour) {
  tour.OpenLevel(25);
  ShotOfStep(tour, IngredientBox, "shut");
  tour.PlayMoves(3);
  tour.AwaitTurn();
  tour.Shot("open");
}

// Once the chef has explained the new power-up, he greets the player; level 2 goes on to its goals.
void Unlocks(Tour& tour) {
  for (const auto& [level, powerUp] : {std::pair{2, "Mouth"}, {7, "Pan"}, {15, "Hat"}}) {
    tour.OpenMenu(level);
    // These pictures are of the talk, so Tour's own OpenLevel, which waits for the player's first
    // turn, is not used here.
    Shortcuts::OpenLevel(tour.phone, level);
    const std::string explanation = std::string("Dialog_PowerUp_Unlock_") + powerUp;
    tour.Shot(powerUp, explanation);
    tour.Await("the greeting", [&] {
      const std::string line = DialogPanel::Instance->CurrentLine();
      // The line stays the explanation until the chef moves on and may be empty, so only a
      // different line with text in it counts as the greeting.
      return !line.empty() && line != explanation;
    });
    tour.Shot(std::string(powerUp) + "-greeting");
    if (level == 2) tour.Shot("Mouth-goals", "Dialog_PlayInfoTargetCompletion");
  }
}

}  // namespace

// The functions above are local to this file, so a new script can be reached only once it has a
// name here.
Scripts TutorialScripts() {
  return {{"tutorial-first-level", FirstLevel},
          {"tutorial-joker", Jokers},
          {"tutorial-ice", Ice},
          {"tutorial-box", Box},
          {"tutorial-unlocks", Unlocks}};
}
