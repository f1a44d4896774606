#pragma once

#include "engine/scene/SceneObject.h"

class DumoController;

// The chef beside the board with his speech bubble, and their managers. They take the screen's left 640 design pixels,
// from 430 to 1000 down. Call it ahead of the popups that show the chef.
void BuildChef(Node root);

// A whole chef for a popup, standing with his feet at `position` under a canvas; 516 pixels high at scale 1. His object
// is the view's `parentObject`. The caller hands the view to DumoManager. A gloomy chef sulks when he is idle.
Ref<DumoController> BuildPopupDumo(const Node& parent, Vec2 position, float scale = 1, bool isGloomy = false);

// The tutorials' manager, hand, arrow and skip button. Call it after BuildBoard.
void BuildTutorial(Node root);
