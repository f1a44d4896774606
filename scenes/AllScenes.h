#pragma once

#include "engine/scene/SceneObject.h"

// Registers the four scenes and loads the first.
void StartGame();

void BuildSplashScene(Node root);
void BuildIntroScene(Node root);
void BuildMainMenuScene(Node root);
void BuildGameScene(Node root);
