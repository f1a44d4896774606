#pragma once

#include "engine/scene/SceneObject.h"

// The pieces of a level's screens. Each goes under a scene's root.

// The main menu's popup between choosing a level and playing it.
void BuildLevelStartPopup(const Node& root);

// The game scene. Each popup comes after the managers that it is wired to.
void BuildBackdrop(const Node& root);
// The bar along the top, with GameManager and ScoreManager.
void BuildHud(const Node& root);
// These two answer their canvas, which the focus overlay lifts. The goals bring their announcement and flying icons.
Ref<class Canvas> BuildGoals(const Node& root);
Ref<class Canvas> BuildOrderColumn(const Node& root);
void BuildCelebration(const Node& root);
void BuildExtraOrderPopup(const Node& root);
void BuildWinPopup(const Node& root);
// The lose popup, and the two of leaving a level.
void BuildLosePopups(const Node& root);
