/*
 * Brings the game up in order: services first, then the scene names, so that Load finds
 * "SplashScreen" registered.
 */
#include "scenes/AllScenes.h"

#include "engine/scene/Scenes.h"
#include "scenes/services/ServiceManagers.h"

void StartGame() {
  StartServices();
  Scenes::Register("SplashScreen", BuildSplashScene);
  Scenes::Register("Intro", BuildIntroScene);
  Scenes::Register("MainMenu", BuildMainMenuScene);
  Scenes::Register("GameScene", BuildGameScene);
  Scenes::Load("SplashScreen");
}
