// From the launch to the menu, and the covers between scenes.

#include "game/foundation/loading/FadingCanvas.h"
#include "game/foundation/loading/SceneTransitionManager.h"
#include "game/level/data/LevelHolder.h"
#include "game/meta/event/GameEventManager.h"
#include "tools/playtest/commands/screens/Scripts.h"
#include "tools/playtest/phone/Shortcuts.h"

namespace {

void Launch(Tour& tour) {
  tour.phone.Start();
  tour.phone.Advance(0.8f);
  // Snapped at a fixed moment, as the splash has no text or popup to wait for.
  tour.Snap("splash");
  tour.Await("Loading_Text");
  tour.phone.Advance(0.5f);
  tour.Snap("intro");
}

void IntoALevelAndBack(Tour& tour) {
  const auto cover = [&](TransitionStates transition, const std::string& picture) {
    SceneTransitionManager::Instance->Transition(transition);
    // The extra 0.05 seconds reach just past the end of the fade, when the cover is whole and the
    // next scene has not yet taken its place.
    tour.phone.Advance(SceneTransitionManager::Instance->fadeTime + 0.05f);
    tour.Snap(picture);
  };
  // The level has to be chosen before the transition, since the game scene plays the one that
  // LevelHolder names.
  LevelHolder::Get().SelectMainLevel(3);
  cover(TransitionStates::MainToGame, "tip");
  Shortcuts::WaitForScene(tour.phone, "GameScene");
  cover(TransitionStates::GameToMain, "logo");
}

void Everyday(Tour& tour) {
  tour.OpenMenu(3);
  // With its end date cleared the event counts as over, which brings the everyday covers.
  // Valentine takes the same walk with the date left alone.
  GameEventManager::Instance->valentinesEventEndDate = {};
  IntoALevelAndBack(tour);
}

void Valentine(Tour& tour) {
  tour.OpenMenu(3);
  IntoALevelAndBack(tour);
}

// A player meets these one at a time and by chance. Here they take turns on the intro, which a silent service holds up.
void Tips(Tour& tour) {
  tour.phone.Start();
  tour.phone.Services().SetFault(SandboxService::Database, Fault::Stall);
  tour.Await("Loading_Text");
  tour.phone.Advance(0.5f);
  const SceneTransitionManager& loading = *SceneTransitionManager::Instance;
  // The intro is hidden first and each tip again after its picture, so that no two of them
  // overlap. The frames in between let the tip be drawn.
  loading.introDisplay->SetCanvas(false);
  for (const auto& tip : loading.didYouKnowDisplayList) {
    tip->SetCanvas(true);
    tour.phone.Frames();
    tour.Snap("from-level-" + std::to_string(tip->levelRange[0]));
    tip->SetCanvas(false);
  }
}

}  // namespace

Scripts LoadingScripts() {
  return {{"loading-launch", Launch},
          {"loading-everyday", Everyday},
          {"loading-valentine", Valentine},
          {"loading-tips", Tips}};
}
