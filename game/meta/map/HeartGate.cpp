/*
 * Decides from the player's hearts and the active scene whether a level loads, and by which
 * transition. StartLevel leaves the check and the popup to LetsIn; when the map is not there,
 * LetsIn sets a flag that OpenPopupAskedFor takes up later.
 */
#include "game/meta/map/HeartGate.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/loading/SceneHolder.h"
#include "game/foundation/loading/SceneTransitionManager.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/meta/map/MapManager.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/playerdata/hearts/HeartManager.h"

namespace {

struct AskedFor {
  bool heartPopup = false;
};

bool IsActiveScene(SceneNames scene) { return Scenes::ActiveName() == SceneHolder::GetSceneName(scene); }

// In the main menu neither test holds and nothing moves, for the map is a page of that scene.
void GoToTheMap() {
  if (IsActiveScene(SceneNames::Intro)) SceneTransitionManager::Instance->Transition(TransitionStates::IntroToMain);
  if (IsActiveScene(SceneNames::GameScene)) SceneTransitionManager::Instance->Transition(TransitionStates::GameToMain);
}

}  // namespace

bool HeartGate::LetsIn() {
  if (HeartManager::Instance->HasHeart()) return true;
  if (MapManager::Instance) {
    PanelManager::Instance->OpenPopup(PanelPopupType::Heart);
  } else {
    PerRun<AskedFor>().heartPopup = true;
  }
  return false;
}

bool HeartGate::StartLevel() {
  if (!LetsIn()) {
    // A level given up here, as the developer's Restart gives one up, is no longer in play, and closing the game
    // later must not cost a heart for it.
    Prefs::SetInt(PlayerPrefKey::QUIT_WHILE_PLAYING, 0);
    GoToTheMap();
    return false;
  }
  if (IsActiveScene(SceneNames::Intro)) {
    SceneTransitionManager::Instance->Transition(TransitionStates::IntroToGame);
  } else if (IsActiveScene(SceneNames::MainMenu)) {
    SceneTransitionManager::Instance->Transition(TransitionStates::MainToGame);
  } else {
    Scenes::Load(SceneHolder::GetSceneName(SceneNames::GameScene));
  }
  return true;
}

void HeartGate::OpenPopupAskedFor() {
  // The exchange clears the flag as it reads it, so a refusal opens the popup once and not again
  // each time the map loads.
  if (std::exchange(PerRun<AskedFor>().heartPopup, false)) PanelManager::Instance->OpenPopup(PanelPopupType::Heart);
}
