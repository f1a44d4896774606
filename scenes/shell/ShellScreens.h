#pragma once

#include "engine/scene/SceneObject.h"

// Each goes under a scene's root.

// These two last the whole run.
void BuildLoadingScreen(const Node& root);
void BuildPurchaseBlocker(const Node& root);

// The announcement of a level's goals. Answers the row that its counters go in, which has room for four of 190 by 220.
Node BuildAnnouncePanel(const Node& root);
// The coin balance that stands over the game scene's stores.
void BuildHeaderInGame(const Node& root);
