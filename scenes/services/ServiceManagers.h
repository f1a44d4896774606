#pragma once

#include "engine/scene/SceneObject.h"

// What has to be up ahead of the first scene: the phone's own views, and the store.
void StartServices();

// The persistent managers of the online services. They need those of the player's data first.
void BuildServiceManagers(const Node& root);
