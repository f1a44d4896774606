#pragma once

#include "engine/scene/SceneObject.h"
#include "game/data/LevelTypes.h"

// The order column is drawn at this scale, and a card's size is given in the column's own units.
inline constexpr float kOrderColumnScale = 0.6f;
inline constexpr float kOrderCardWidth = 660;

void BuildOrderCard(PinType pinType, Node card);
